// The Debian package: built by CPack, unpacked into a folder of its own, its program runs
// headless with the assets it brought.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "packaging/shell.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pp::testing::missing_tool;
using pp::testing::quoted;
using pp::testing::run_shell;

TEST(Package, UnpackedProgramRunsHeadlessWithTheUnpackedAssets) {
  ASSERT_EQ(missing_tool("dpkg-shlibdeps", "dpkg-dev"), "");
  pp::testing::TempDir temp;
  const auto cpack = run_shell(quoted(POBBIN_CPACK) + " --config " +
                               quoted(fs::path(POBBIN_BUILD_DIR) / "CPackConfig.cmake") + " -B " +
                               quoted(temp / "out"));
  ASSERT_EQ(cpack.exit_code, 0) << cpack.output;
  fs::path deb;
  for (const auto& f : fs::directory_iterator(temp / "out"))
    if (f.path().extension() == ".deb") deb = f.path();
  ASSERT_FALSE(deb.empty()) << cpack.output;

  // dpkg-shlibdeps found the libraries the program links.
  const auto depends = run_shell("dpkg-deb --field " + quoted(deb) + " Depends");
  EXPECT_NE(depends.output.find("libsdl2-2.0-0"), std::string::npos) << depends.output;
  EXPECT_NE(depends.output.find("libsdl2-mixer-2.0-0"), std::string::npos) << depends.output;

  // Debian's own checks find no error and no warning (info tags are explained in the README).
  if (missing_tool("lintian", "lintian").empty()) {
    const auto lint = run_shell("lintian --tag-display-limit 0 " + quoted(deb));
    std::istringstream lines(lint.output);
    for (std::string line; std::getline(lines, line);)
      EXPECT_FALSE(line.starts_with("E: ") || line.starts_with("W: ")) << line;
  } else {
    ADD_FAILURE() << missing_tool("lintian", "lintian");
  }
  const auto fields = run_shell("dpkg-deb --field " + quoted(deb) + " Maintainer Section");
  EXPECT_NE(fields.output.find("Maintainer: The Pobbin Pummel developers <"), std::string::npos)
      << fields.output;
  EXPECT_NE(fields.output.find("Section: games"), std::string::npos) << fields.output;

  const fs::path root = temp / "root";
  const auto unpack = run_shell("dpkg-deb -x " + quoted(deb) + " " + quoted(root));
  ASSERT_EQ(unpack.exit_code, 0) << unpack.output;

  // Started from another folder, with no --assets: it finds share/pobbin/assets beside its games/.
  const std::string program = quoted(root / "usr/games/pobbin");
  const std::string run = "cd " + quoted(temp.path()) + " && " + program +
                          " --headless --frames 30 --data-dir " + quoted(temp / "save");
  const auto played = run_shell(run + " --screenshot 20:" + quoted(temp / "shot.png"));
  EXPECT_EQ(played.exit_code, 0) << played.output;
  EXPECT_TRUE(fs::is_regular_file(temp / "shot.png"));

  // And those are the assets it reads: one taken away from them is reported missing there.
  fs::remove(root / "usr/share/pobbin/assets/FONT_text.png");
  const auto missing = run_shell(run);
  EXPECT_NE(missing.exit_code, 0);
  EXPECT_NE(missing.output.find((root / "usr/share/pobbin/assets/FONT_text.png").string()),
            std::string::npos)
      << missing.output;
}

}  // namespace
