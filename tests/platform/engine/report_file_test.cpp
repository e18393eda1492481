/*
 * Checks write_report_file by what it returns and by the state of the disk afterwards. Each table
 * row arranges its own temporary folder, the report is written there, and the result must be an
 * empty string or the message with the system's reason. The folder is counted before and after the
 * write, so a leftover file shows up whichever name it has. Two device files then cover a full
 * disk and a target that is not a regular file.
 */
#include "platform/engine/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

TEST(ReportFile, WritesWholeOrSaysWhyAndLeavesNothingBehind) {
  // An empty error means success, and only then is after compared with the file.
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& dir)> arrange;  // the file to write
    std::string error;                                     // after "cannot write FILE: "
    std::string after;                                     // what the file holds then
    long added;                                            // names in the folder afterwards
  };
  const Case cases[] = {
      {"a new file", [](const fs::path& d) { return d / "r.json"; }, "", "new", 1},
      {"an old file",
       [](const fs::path& d) {
         // The old text is longer than "new", so a write that did not shorten the file would leave
         // its tail behind.
         write_file(d / "r.json", "old, and longer than the new text");
         return d / "r.json";
       },
       "", "new", 0},
      {"through a link",
       [](const fs::path& d) {
         write_file(d / "target", "old");
         fs::create_symlink(d / "target", d / "r.json");
         return d / "r.json";
       },
       "", "new", 0},
      {"a missing folder", [](const fs::path& d) { return d / "no" / "r.json"; },
       "No such file or directory", "", 0},
      {"a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "r.json");
         return d / "r.json";
       },
       "Is a directory", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::TempDir dir;
    const fs::path file = c.arrange(dir.path());
    // Counted after arrange, so an old file, link or folder is already in the number and only a
    // new file adds 1.
    const auto before = std::distance(fs::directory_iterator(dir.path()), {});
    const std::string error = write_report_file(file, "new");
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(read_file(file), c.after);
    } else {
      EXPECT_EQ(error, "cannot write " + file.string() + ": " + c.error);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), before + c.added)
        << "a temporary file left";
    // The link itself must survive: replacing it with a regular file would also read back as "new"
    // but leave the target at "old".
    if (std::string(c.what) == "through a link") {
      EXPECT_TRUE(fs::is_symlink(file));
      EXPECT_EQ(read_file(dir / "target"), "new");
    }
  }
  EXPECT_EQ(write_report_file("/dev/full", "x"), "cannot write /dev/full: No space left on device");
  EXPECT_EQ(write_report_file("/dev/null", "x"), "");
}

}  // namespace
}  // namespace pp
