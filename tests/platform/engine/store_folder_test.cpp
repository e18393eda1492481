// The save store against a hostile or failing save folder, and against files that are not
// plain LF-ended UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/store.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;
using Step = SaveStore::WriteStep;
using namespace std::string_literals;

// The length is given because a string built from the bare literal would end at the first NUL,
// after 8 of the 16 bytes.
const std::string kJunk("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);  // NUL bytes: not text
const std::string kPrecious = "precious, outside the save folder";

// A folder as names and what each holds: a file's bytes, or "-> target" for a link.
using Listing = std::map<std::string, std::string>;

// Links are tested first because is_regular_file follows them: a link to the target would
// otherwise be listed with the target's bytes and look like a copy. Comparing whole listings also
// catches names nobody expected.
Listing listing(const fs::path& dir) {
  Listing out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename();
    if (e.is_symlink()) {
      out[name] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_regular_file()) {
      out[name] = read_file(e.path());
    } else {
      out[name] = "(folder)";
    }
  }
  return out;
}

// TEST_F makes a subclass, and a lambda in it could not reach protected members through a plain
// SaveFolderTest&, hence the public section.
class SaveFolderTest : public ::testing::Test {
 public:  // the cases' set-up functions arrange the folder through these
  // A file outside the save folder that links in the folder point at.
  fs::path target() const { return outside / "target"; }
  // Every test starts with the outside file in place, so a link made by link() points at something
  // that could really be overwritten.
  void SetUp() override { write_file(target(), kPrecious); }
  // Throws if the name is already taken, so a case that links data.ini must not have a save
  // written first.
  void link(const std::string& name) const { fs::create_symlink(target(), dir / name); }

  TempDir dir;
  TempDir outside;
  SaveStore store{dir.path()};
};

// ---- Hazards in the save folder ----

TEST_F(SaveFolderTest, HazardsNeverReachOutsideNorDropACopy) {
  const std::string link_text = "-> " + target().string();
  struct Case {
    const char* name;
    std::string save;  // data.ini before the run
    std::function<void(SaveFolderTest&)> arrange;
    // Empty for the rows without an injected failure, whose error is then 0.
    std::optional<Step> fail;  // and its errno
    int error;
    bool saved;
    std::string message;  // in last_error() when not saved, else in the notice
    Listing after;        // the whole folder afterwards
  };
  const std::string good = "[Section]\nsound=1\n";
  const std::string written = "[Section]\nsound=0\n";
  // The temporary names a fresh process tries first, and the one older versions used.
  const auto temp_links = [](SaveFolderTest& t) {
    t.link("data.ini.tmp");
    // The store runs in this very process, so getpid() gives the number its own temporary names
    // would carry.
    for (int n = 0; n < 200; ++n) {
      t.link("data.ini.tmp." + std::to_string(::getpid()) + "." + std::to_string(n));
    }
  };
  // All 201 links must still be there, unchanged, beside the new data.ini, so the write had to
  // find a free name and clean it up.
  Listing temp_links_after = {{"data.ini", written}, {"data.ini.tmp", link_text}};
  for (int n = 0; n < 200; ++n) {
    temp_links_after["data.ini.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)] =
        link_text;
  }
  const std::vector<Case> cases = {
      {"links where the temporary file goes", good, temp_links, {}, 0, true, "", temp_links_after},
      {"link as the damaged copy",
       kJunk,
       [](SaveFolderTest& t) { t.link("data.ini.damaged"); },
       {},
       0,
       true,
       "kept as " + (dir / "data.ini.damaged.1").string(),
       {{"data.ini", written}, {"data.ini.damaged", link_text}, {"data.ini.damaged.1", kJunk}}},
      {"an earlier damaged copy",
       kJunk,
       [](SaveFolderTest& t) { write_file(t.dir / "data.ini.damaged", "earlier"); },
       {},
       0,
       true,
       "kept as " + (dir / "data.ini.damaged.1").string(),
       {{"data.ini", written}, {"data.ini.damaged", "earlier"}, {"data.ini.damaged.1", kJunk}}},
      {"five earlier copies: the oldest goes",
       kJunk,
       [](SaveFolderTest& t) {
         // Each copy holds its own number as text, so the listing shows which one was dropped. The
         // copy without a number stands for 0 and counts as the oldest.
         write_file(t.dir / "data.ini.damaged", "0");
         for (int n = 1; n < 5; ++n) {
           write_file(t.dir / ("data.ini.damaged." + std::to_string(n)), std::to_string(n));
         }
       },
       {},
       0,
       true,
       "kept as " + (dir / "data.ini.damaged.5").string() + ". Only the newest 5 such copies " +
           "are kept; deleted: data.ini.damaged.",
       {{"data.ini", written},
        {"data.ini.damaged.1", "1"},
        {"data.ini.damaged.2", "2"},
        {"data.ini.damaged.3", "3"},
        {"data.ini.damaged.4", "4"},
        {"data.ini.damaged.5", kJunk}}},
      {"five copies numbered past a million: the oldest goes",
       kJunk,
       [](SaveFolderTest& t) {
         // The numbers go past 32 bits and, in the last one, past 64 bits. The lowest, 1000001, is
         // the one to go. The new copy is expected as 1000000000000000001, which is below two of
         // the numbers already there, so the newest copy need not have the highest number.
         for (const char* n : {"1000001", "1000002", "4294967296", "9000000000000000000",
                               "99999999999999999999999"}) {
           write_file(t.dir / ("data.ini.damaged."s + n), n);
         }
       },
       {},
       0,
       true,
       "Only the newest 5 such copies are kept; deleted: data.ini.damaged.1000001.",
       {{"data.ini", written},
        {"data.ini.damaged.1000002", "1000002"},
        {"data.ini.damaged.4294967296", "4294967296"},
        {"data.ini.damaged.9000000000000000000", "9000000000000000000"},
        {"data.ini.damaged.99999999999999999999999", "99999999999999999999999"},
        {"data.ini.damaged.1000000000000000001", kJunk}}},
      {"full disk while setting aside",
       kJunk,
       [](SaveFolderTest& t) { write_file(t.dir / "data.ini.damaged", "earlier"); },
       Step::set_aside,
       ENOSPC,
       false,
       "No space left on device",
       {{"data.ini", kJunk}, {"data.ini.damaged", "earlier"}}},
      // Root ignores folder permissions, so the folder's refusal is injected.
      {"read-only folder",
       kJunk,
       [](SaveFolderTest&) {},
       Step::create,
       EROFS,
       false,
       "Read-only file system",
       {{"data.ini", kJunk}}},
      {"the save is a link",
       "",
       [](SaveFolderTest& t) { t.link("data.ini"); },
       {},
       0,
       false,
       "is a link",
       {{"data.ini", link_text}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // fs::remove deletes a link and not what it points at, so clearing the folder leaves the
    // outside target whole for the next case.
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    // An empty save means no data.ini at all, which keeps the name free for the case that puts a
    // link there.
    if (!c.save.empty()) write_file(dir / "data.ini", c.save);
    c.arrange(*this);

    store.open();
    store.write_real("Section", "sound", 0);
    // Set after the change and before close(), so the failure strikes during the write-back and
    // not while the file is loaded.
    store.inject_failure_for_test(c.fail, c.error);
    EXPECT_EQ(store.close(), c.saved) << store.last_error();
    store.inject_failure_for_test(std::nullopt);
    const std::optional<std::string> notice = store.take_notice();
    if (c.saved) {
      // A notice is due only when a damaged file was replaced; a good file saved past hazards
      // stays silent.
      EXPECT_EQ(notice.has_value(), c.save == kJunk);
      // An empty message is found at position 0 of any string, so for the first case the check
      // above does the work.
      EXPECT_NE(notice.value_or("").find(c.message), std::string::npos) << notice.value_or("");
    } else {
      // A failed save gives its reason through last_error() alone, with no notice about a copy.
      EXPECT_FALSE(notice) << *notice;
      EXPECT_NE(store.last_error().find(c.message), std::string::npos) << store.last_error();
    }
    // The whole folder is compared, so a half-made copy or a leftover temporary file fails the
    // case as well.
    EXPECT_EQ(listing(dir.path()), c.after);
    EXPECT_EQ(listing(outside.path()), (Listing{{"target", kPrecious}}));
  }
}

TEST_F(SaveFolderTest, ALinkPutInPlaceOfTheSaveWhileOpenIsLeftAlone) {
  write_file(dir / "data.ini", "[Section]\nsound=1\n");
  store.open();
  store.write_real("Section", "sound", 0);
  // The swap happens after open() has loaded a regular file, so the link can only be noticed at
  // close(). A check made while loading would not be enough.
  fs::remove(dir / "data.ini");
  link("data.ini");
  EXPECT_FALSE(store.close());
  EXPECT_NE(store.last_error().find("is a link"), std::string::npos) << store.last_error();
  EXPECT_EQ(listing(dir.path()), (Listing{{"data.ini", "-> " + target().string()}}));
  EXPECT_EQ(read_file(target()), kPrecious);
}

TEST_F(SaveFolderTest, ADamagedFileIsSetAsideOnce) {
  write_file(dir / "data.ini", kJunk);
  // Each run meets the same junk again, because the failed rename keeps it in place, and an
  // identical copy from the run before. Only one copy may exist after three runs.
  for (int run = 0; run < 3; ++run) {
    store.open();
    store.write_real("Section", "sound", 0);
    store.inject_failure_for_test(Step::rename);  // the damaged file stays in place
    EXPECT_FALSE(store.close());
    store.inject_failure_for_test(std::nullopt);
    // The notice still names the copy in every run, although the save failed and later runs make
    // no new copy.
    EXPECT_NE(store.take_notice().value_or("").find("data.ini.damaged"), std::string::npos);
  }
  EXPECT_EQ(listing(dir.path()), (Listing{{"data.ini", kJunk}, {"data.ini.damaged", kJunk}}));
}

TEST_F(SaveFolderTest, StaleTemporaryFilesAreDeletedAndLinksLeft) {
  const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  write_file(dir / "data.ini.tmp.1.0", "left by a killed copy");
  // Only the age differs between the first two files: the one an hour old is deleted, while the
  // fresh one may belong to a writer still at work and must stay.
  fs::last_write_time(dir / "data.ini.tmp.1.0", hour_ago);
  write_file(dir / "data.ini.tmp.2.0", "being written right now");
  link("data.ini.tmp.3.0");
  store.open();
  store.write_real("Section", "sound", 0);
  ASSERT_TRUE(store.close()) << store.last_error();
  EXPECT_EQ(listing(dir.path()), (Listing{{"data.ini", "[Section]\nsound=0\n"},
                                          {"data.ini.tmp.2.0", "being written right now"},
                                          {"data.ini.tmp.3.0", "-> " + target().string()}}));
  EXPECT_EQ(read_file(target()), kPrecious);
}

// Copies of the game on one folder at once: each write either lands whole or fails with a
// reason; none trips over another's temporary file.
TEST_F(SaveFolderTest, ConcurrentWritersNeverShareATemporaryFile) {
  std::vector<std::thread> writers;
  // Sized before the threads start, with one slot for each writer, so no two threads touch the
  // same string and the vector never moves.
  std::vector<std::string> errors(8);
  for (int w = 0; w < 8; ++w) {
    writers.emplace_back([&, w] {
      // A separate store for each thread stands for a separate copy of the game. They share one
      // process id, so that number alone cannot keep their temporary names apart.
      SaveStore own(dir.path());
      for (int k = 0; k < 25; ++k) {
        own.open();
        own.write_real("Section", "writer" + std::to_string(w), k);
        // A later failure overwrites an earlier one, but a success never clears it, so an empty
        // slot means that all 25 saves landed.
        if (!own.close()) errors[static_cast<size_t>(w)] = own.last_error();
      }
    });
  }
  // The errors may be read only after every writer has finished.
  for (auto& t : writers) t.join();
  for (const auto& e : errors) EXPECT_EQ(e, "");
  EXPECT_EQ(fs::directory_iterator(dir.path())->path().filename(), "data.ini");
  // One name in total means that 200 saves left no temporary or damaged file. The test does not
  // say which writers' keys the file ends up with.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// ---- Files that are not plain LF-ended UTF-8 ----

std::string utf16le(const std::string& ascii) {
  // Starts with the little-endian mark, then writes each character as its low byte and a zero
  // byte: "[" becomes 5B 00. This holds for ASCII input only.
  std::string out = "\xFF\xFE";
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST_F(SaveFolderTest, OnlyWhatIsNotLinesOfTextIsSetAside) {
  struct Case {
    const char* name;
    std::string text;
    // When true, both reads give their defaults, 1 and "?", because nothing in a damaged file is
    // used.
    bool set_aside;  // and the player told
    double sound;    // as read; the default is 1
    std::string player;
  };
  // A NUL condemns a file without a mark, but the same text behind a UTF-8 mark is kept, NUL and
  // all. The s suffix matters in those rows: a plain literal would lose the final NUL. In the row
  // with a stray byte in a number, only that value falls back to its default, 1, and player still
  // reads as "Jo".
  const std::vector<Case> cases = {
      {"NUL bytes", "[Section]\nsound=0\nplayer=\"Jo\"\n\0"s, true, 1, "?"},
      {"UTF-16 with its mark", utf16le("[Section]\nsound=0\nplayer=\"Jo\"\n"), true, 1, "?"},
      {"UTF-16 without it", utf16le("[Section]\nsound=0\nplayer=\"Jo\"\n").substr(2), true, 1, "?"},
      {"a Latin-1 byte in a text", "[Section]\nsound=0\nplayer=\"Jos\xE9\"\n", false, 0, "Jos\xE9"},
      {"a Latin-1 byte in a number", "[Section]\nsound=0\xB2\nplayer=\"Jo\"\n", false, 1, "Jo"},
      {"a byte-order mark", "\xEF\xBB\xBF[Section]\nsound=0\nplayer=\"Jo\"\n", false, 0, "Jo"},
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Section]\nsound=0\nplayer=\"Jo\"\n", false, 0,
       "Jo"},
      {"a mark after a blank line", "\n\xEF\xBB\xBF[Section]\nsound=0\n\xEF\xBB\xBFplayer=\"Jo\"\n", false,
       0, "Jo"},
      {"a mark and a stray NUL", "\xEF\xBB\xBF[Section]\nsound=0\nplayer=\"Jo\"\n\0"s, false, 0, "Jo"},
      {"a mark and a stray byte", "\xEF\xBB\xBF[Section]\nsound=0\nplayer=\"Jo\"\n\xFF"s, false, 0, "Jo"},
      {"CR line endings", "[Section]\rsound=0\rplayer=\"Jo\"\r", false, 0, "Jo"},
      {"CRLF line endings", "[Section]\r\nsound=0\r\nplayer=\"Jo\"\r\n", false, 0, "Jo"},
      {"mixed line endings", "[Section]\r\nsound=0\rplayer=\"Jo\"\n", false, 0, "Jo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    write_file(dir / "data.ini", c.text);
    store.open();
    // Damage is reported as soon as the file is loaded, while the notice and the copy are checked
    // only after close().
    EXPECT_EQ(store.last_error().empty(), !c.set_aside) << store.last_error();
    EXPECT_EQ(store.read_real("Section", "sound", 1), c.sound);
    EXPECT_EQ(store.read_string("Section", "player", "?"), c.player);
    // Without a change close() would write nothing, so this new key forces the write-back that
    // sets a damaged file aside.
    store.write_real("Section", "plays", 1);
    ASSERT_TRUE(store.close()) << store.last_error();

    EXPECT_EQ(store.take_notice().has_value(), c.set_aside);
    EXPECT_EQ(fs::exists(dir / "data.ini.damaged"), c.set_aside);
    if (c.set_aside) {
      // The copy must hold the original bytes, mark and NULs included, not a cleaned text.
      EXPECT_EQ(read_file(dir / "data.ini.damaged"), c.text);
    } else {
      const std::string after = read_file(dir / "data.ini");
      // The first and last match are the same place only if the header occurs once. A mark or line
      // ending that hid the header would make the write add another.
      EXPECT_EQ(after.find("[Section]"), after.rfind("[Section]")) << "a second section";
    }
    store.open();  // what was kept reads back the same after the write
    // For a damaged file the default is right here too: the new file holds only plays, and the old
    // values live on in the copy.
    EXPECT_EQ(store.read_real("Section", "sound", 1), c.sound);
    EXPECT_EQ(store.read_string("Section", "player", "?"), c.player);
    EXPECT_EQ(store.read_real("Section", "plays", 0), 1);
    store.close();
  }
}

}  // namespace
}  // namespace pp
