/*
 * Drives a SaveStore on a data.ini in a temporary folder and compares both the values read and the
 * exact bytes left on disk. Tests either place a file by hand and open it, or write values, close
 * and open again. Reads and writes are made between open() and close(), and it is close() that
 * saves changes and returns false when that fails, with the reason in last_error(). The last test
 * checks md5_utf16 on its own, without the store.
 */
#include "platform/engine/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

class SaveStoreTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir / "data.ini"; }
  // Opens a store on a file that holds exactly `text`.
  void open_with(const std::string& text) {
    write_file(file(), text);
    store.open();
  }
  // What the folder holds, by name.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename());
    // A directory is listed in no fixed order, so the names are sorted before they can be
    // compared.
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir;
  // Built from dir.path(), so dir has to be declared, and thus constructed, first.
  SaveStore store{dir.path()};
};

// ---- Values round-trip ----

TEST_F(SaveStoreTest, NumbersReadBackExactly) {
  const std::vector<double> numbers = {
      0, -1, 2.5, 0.1, 1e-7, 1234567890123, 9999999999999, 46379.5, 46379.43101851852, 1e300, -0.0};
  store.open();
  for (size_t i = 0; i < numbers.size(); ++i) {
    store.write_real("Section", "n" + std::to_string(i), numbers[i]);
  }
  ASSERT_TRUE(store.close()) << store.last_error();
  store.open();
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The default, 7, is not among the numbers, so a key that was lost cannot pass for one that
    // read back.
    EXPECT_EQ(store.read_real("Section", "n" + std::to_string(i), 7), numbers[i]) << i;
  }
  // The number at index 5 must stand in the file as plain digits, with no exponent and no decimal
  // point, though it has 13 digits.
  EXPECT_NE(read_file(file()).find("n5=1234567890123\n"), std::string::npos);
}

TEST_F(SaveStoreTest, TextsReadBackExactly) {
  // Several texts look like the file's own syntax. "\"quoted\"" must keep its quotes although
  // reading strips a pair, and the texts with a literal backslash before n or x41 must not turn
  // into a line break or an "A".
  const std::vector<std::string> texts = {"",
                                          "waiting",
                                          "you_are_a_cheater.:(",
                                          "two\nlines",
                                          "cr\rhere",
                                          "tab\there",
                                          "say \"hi\"",
                                          "\"quoted\"",
                                          "back\\slash\\n",
                                          "bell\x07 del\x7f",
                                          "  spaced  ",
                                          "ú and 💣",
                                          "a=b [c]",
                                          "\\x41 stays"};
  store.open();
  for (size_t i = 0; i < texts.size(); ++i) {
    store.write_string("bonus_weapons", "t" + std::to_string(i), texts[i]);
  }
  ASSERT_TRUE(store.close()) << store.last_error();

  // Every value stays on its own line: header plus one line per text.
  const std::string written = read_file(file());
  // With 14 texts this is 15 line ends; a raw line break from "two\nlines" would make it 16.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1 + static_cast<int>(texts.size()));
  store.open();
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(store.read_string("bonus_weapons", "t" + std::to_string(i), "?"), texts[i]) << i;
  }
}

TEST_F(SaveStoreTest, TextsAreQuotedAndNumbersBare) {
  store.open();
  store.write_string("Section", "AB_TEST_ads", "70");
  store.write_real("Section", "sound", 1);
  ASSERT_TRUE(store.close());
  // The quotes keep the text "70" apart from a number in the file, and keys stand in the order
  // they were written.
  EXPECT_EQ(read_file(file()), "[Section]\nAB_TEST_ads=\"70\"\nsound=1\n");
}

// ---- Reading numbers strictly ----

TEST_F(SaveStoreTest, ReadRealTakesOnlyWholeNumbers) {
  struct Case {
    const char* stored;
    double expected;  // -99 is the default
  };
  // Spaces around the number, and one pair of quotes, are allowed. The whole value must then be a
  // finite decimal number: "12abc" does not give 12, and "1e999" is refused because it overflows a
  // double. Words like "nan" and "inf" and hex like "0x10", which strtod would take, give the
  // default.
  const std::vector<Case> cases = {
      {"1e3", 1000},  {" 42 ", 42},   {"\"7\"", 7},  {"\" 8 \"", 8}, {"-0.5", -0.5}, {"+5", 5},
      {"12abc", -99}, {"", -99},      {"\"\"", -99}, {"nan", -99},   {"inf", -99},   {"-inf", -99},
      {"0x10", -99},  {"1e999", -99}, {"1 2", -99},  {"+-5", -99},   {"abc", -99},   {"\"5", -99},
  };
  std::string text = "[s]\n";
  for (size_t i = 0; i < cases.size(); ++i) {
    text += "k" + std::to_string(i) + "=" + cases[i].stored + "\n";
  }
  open_with(text);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(store.read_real("s", "k" + std::to_string(i), -99), cases[i].expected)
        << "stored: " << cases[i].stored;
  }
}

TEST_F(SaveStoreTest, ReadStringStripsOnePairOfQuotesAndSpaces) {
  // Only the outer pair goes, so ""x"" reads as "x" with its inner quotes. A quote without a
  // partner is part of the text, and spaces around an unquoted value are dropped.
  open_with("[s]\na=\"\"x\"\"\nb =  plain text \nc=\"unbalanced\nd=5\n");
  EXPECT_EQ(store.read_string("s", "a", "?"), "\"x\"");
  EXPECT_EQ(store.read_string("s", "b", "?"), "plain text");
  EXPECT_EQ(store.read_string("s", "c", "?"), "\"unbalanced");
  EXPECT_EQ(store.read_string("s", "d", "?"), "5");
  EXPECT_EQ(store.read_string("s", "missing", "undefined"), "undefined");
}

TEST_F(SaveStoreTest, NamesAreCaseSensitive) {
  // Both spellings are real sections with different values, so a lookup that ignored case would
  // give the wrong number for one of them.
  open_with("[Section]\nsound=0\n[section]\nsound=5\n");
  EXPECT_EQ(store.read_real("Section", "sound", 1), 0);
  EXPECT_EQ(store.read_real("section", "sound", 1), 5);
  EXPECT_EQ(store.read_real("Section", "Sound", 1), 1);
  EXPECT_FALSE(store.key_exists("SECTION", "sound"));
}

// ---- Keeping what the game does not know ----

TEST_F(SaveStoreTest, UnknownLinesAndKeysSurviveAWrite) {
  const std::string before =
      "; written by a newer version\n"
      "[Section]\n"
      "sound = 1\n"
      "future_key=\"from a newer version\"\n"
      "this line means nothing\n"
      "\n"
      "[future_section]\n"
      "x=1\n"
      "[level]\n"
      "star3=2\n";
  open_with(before);
  // A key that exists is replaced on its own line, which also drops the spaces around "=": "sound
  // = 1" becomes "sound=0".
  store.write_real("Section", "sound", 0);
  // A new key goes to the end of its section, here after star3.
  store.write_real("level", "time3", 40);
  // A new section is added at the end of the file.
  store.write_string("map", "note", "new");
  ASSERT_TRUE(store.close()) << store.last_error();
  EXPECT_EQ(read_file(file()),
            "; written by a newer version\n"
            "[Section]\n"
            "sound=0\n"
            "future_key=\"from a newer version\"\n"
            "this line means nothing\n"
            "\n"
            "[future_section]\n"
            "x=1\n"
            "[level]\n"
            "star3=2\n"
            "time3=40\n"
            "[map]\n"
            "note=\"new\"\n");
}

TEST_F(SaveStoreTest, ByteOrderMarkDoesNotHideTheFirstSection) {
  open_with("\xEF\xBB\xBF[Section]\nsound=0\n");
  // The default is 1, so 0 proves that the header was recognised despite the three bytes before
  // it.
  EXPECT_EQ(store.read_real("Section", "sound", 1), 0);
}

TEST_F(SaveStoreTest, RepeatedSectionHeaderContinuesTheSection) {
  // A lookup that stopped at the first [s] block would miss c, which stands after [t].
  open_with("[s]\na=1\n[t]\nb=2\n[s]\nc=3\n");
  EXPECT_EQ(store.read_real("s", "a", 0), 1);
  EXPECT_EQ(store.read_real("s", "c", 0), 3);
}

TEST_F(SaveStoreTest, DeleteKeyRemovesOnlyThatKey) {
  // A hand-edited file may hold a key twice; the second copy must not come back.
  open_with("[bonus_weapons]\nbomb=\"menu\"\nhash=\"abc\"\nhash=\"old\"\n");
  store.delete_key("bonus_weapons", "hash");
  // Deleting a key that is not there changes nothing and does not make close() fail.
  store.delete_key("bonus_weapons", "missing");
  ASSERT_TRUE(store.close());
  EXPECT_EQ(read_file(file()), "[bonus_weapons]\nbomb=\"menu\"\n");
}

// ---- When the file is written ----

TEST_F(SaveStoreTest, NothingIsWrittenWithoutAChange) {
  // The spaces around "=" are the evidence: any rewrite of that line would leave "sound=1".
  const std::string before = "[Section]\nsound = 1\nname=\"x\"\n";
  open_with(before);
  // Equal values are no change, even though the stored line is spelled differently from what the
  // store would write.
  store.write_real("Section", "sound", 1);
  store.write_string("Section", "name", "x");
  store.delete_key("Section", "missing");
  ASSERT_TRUE(store.close());
  EXPECT_EQ(read_file(file()), before);
}

TEST_F(SaveStoreTest, MissingFileReadsAsDefaultsAndAppearsWithTheFirstWrite) {
  store.open();
  EXPECT_EQ(store.read_real("Section", "number_of_plays", 0), 0);
  ASSERT_TRUE(store.close());
  // Opening, reading a default and closing must not create an empty file.
  EXPECT_FALSE(fs::exists(file()));

  // Neither folder exists yet, so the first save has to create both levels.
  SaveStore nested(dir / "private" / "store");
  nested.open();
  nested.write_real("Section", "number_of_plays", 1);
  ASSERT_TRUE(nested.close()) << nested.last_error();
  EXPECT_EQ(read_file(dir / "private" / "store" / "data.ini"), "[Section]\nnumber_of_plays=1\n");
}

TEST_F(SaveStoreTest, BinaryJunkReadsAsEmptyAndIsKeptAsideWhenReplaced) {
  const char kJunk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff[Section]\nsound=0\n";
  // sizeof counts the NULs inside the array, where strlen would stop at the first; the 1 taken off
  // is the literal's closing NUL.
  const std::string junk(kJunk, sizeof kJunk - 1);
  open_with(junk);
  EXPECT_FALSE(store.last_error().empty());
  // The junk ends in a readable section with sound=0, yet the default comes back: no part of a
  // damaged file is used.
  EXPECT_EQ(store.read_real("Section", "sound", 1), 1);
  store.write_real("Section", "sound", 0);
  ASSERT_TRUE(store.close()) << store.last_error();
  EXPECT_EQ(read_file(file()), "[Section]\nsound=0\n");
  EXPECT_EQ(read_file(dir / "data.ini.damaged"), junk);
}

TEST_F(SaveStoreTest, WritesWhileClosedOrWithBadNamesAreRefused) {
  // The store has not been opened, so there is no loaded copy to change; the call reports this
  // through last_error() instead of a return value.
  store.write_real("Section", "sound", 0);
  EXPECT_FALSE(store.last_error().empty());
  store.open();
  using namespace std::string_literals;
  // Each name is tried as a key and then as a section. They would break the line format: "=" ends
  // a key, a line break splits the line, and outer spaces are trimmed on reading. The s suffix
  // keeps the NULs in the last two.
  for (const std::string& bad :
       {""s, "a=b"s, "[x]"s, "two\nlines"s, " padded"s, "nul\0inside"s, "\0"s}) {
    SCOPED_TRACE(bad);
    store.write_real("Section", bad, 1);
    EXPECT_NE(store.last_error().find("refused"), std::string::npos);
    store.write_real(bad, "key", 1);
    EXPECT_NE(store.last_error().find("refused"), std::string::npos);
  }
  // Keys that would read back as comments, or lose their first bytes as a mark.
  for (const char* bad : {";key", "#key", "\xEF\xBB\xBFkey"}) {
    SCOPED_TRACE(bad);
    store.write_string("", bad, "x");
    EXPECT_NE(store.last_error().find("refused"), std::string::npos);
  }
  ASSERT_TRUE(store.close());
  // Refused writes are no changes, so close() succeeds and still creates no file.
  EXPECT_FALSE(fs::exists(file()));
}

// No text of these reads back as the number, so the key keeps the value it had.
TEST_F(SaveStoreTest, NonFiniteNumbersAreRefusedAndTheOldValueKept) {
  const double kInf = std::numeric_limits<double>::infinity();
  // The stored 3 has to survive three refused writes to the same key.
  open_with("[Section]\nlvl_select_view=3\n");
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf}) {
    SCOPED_TRACE(bad);
    store.write_real("Section", "lvl_select_view", bad);
    EXPECT_NE(store.last_error().find("not a finite number"), std::string::npos);
    // A refused number must not leave a new key behind either; the final comparison would show it.
    store.write_real("Section", "absent", bad);
  }
  // A refusal is not a failed save: close() still returns true.
  ASSERT_TRUE(store.close());
  EXPECT_EQ(read_file(file()), "[Section]\nlvl_select_view=3\n");
}

// Names that can stand in the file read back as written, next to their neighbours.
TEST_F(SaveStoreTest, OddButValidNamesReadBack) {
  // A semicolon or hash inside a key, or at the start of a section name, cannot be taken for a
  // comment, since the line itself begins with another character. The last pair is not valid
  // UTF-8, so names are kept as bytes.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Section", "a;b"}, {"Section", "a#b"}, {";section", "key"}, {"#section", "key"},
      {"sp ace", "in side"}, {"\xC3\xA9t\xC3\xA9", "cl\xC3\xA9"}, {"\xFF", "\xFE"}};
  store.open();
  // Each pair stores its own index, so a value read from the wrong name is noticed.
  for (size_t i = 0; i < names.size(); ++i)
    store.write_real(names[i].first, names[i].second, static_cast<double>(i));
  ASSERT_TRUE(store.close()) << store.last_error();
  store.open();
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(store.read_real(names[i].first, names[i].second, -1), static_cast<double>(i))
        << names[i].first << " " << names[i].second;
}

// ---- Failures keep the old file ----

TEST_F(SaveStoreTest, FailedWriteBackKeepsTheOldFile) {
  using Step = SaveStore::WriteStep;
  const std::string before = "[Section]\nsound=1\n";
  for (Step step : {Step::create, Step::write, Step::sync, Step::close, Step::rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Puts the old file back and loads it again for each step, so no step depends on how the one
    // before ended.
    open_with(before);
    store.write_real("Section", "sound", 0);
    // No errno is given here, and the message expected below is then the one for an input/output
    // error.
    store.inject_failure_for_test(step);
    EXPECT_FALSE(store.close());
    store.inject_failure_for_test(std::nullopt);
    EXPECT_NE(store.last_error().find("data.ini"), std::string::npos) << store.last_error();
    EXPECT_NE(store.last_error().find(": Input/output error;"), std::string::npos)
        << "the system's reason";
    EXPECT_EQ(read_file(file()), before);
    EXPECT_EQ(names(), std::vector<std::string>{"data.ini"}) << "no temporary file is left";
    // A failed close() still closes the store; the next round relies on that to open it again.
    EXPECT_FALSE(store.is_open());
  }
}

TEST_F(SaveStoreTest, RenameOntoAFolderFailsAndCleansUp) {
  open_with("[Section]\nsound=1\n");
  // The pending change matters: without it close() would have nothing to write and could not fail.
  store.write_real("Section", "sound", 0);
  // Something else puts a folder where the file was before the store writes back.
  fs::remove(file());
  // A file cannot be renamed onto a folder, and the inner folder shows afterwards that nothing was
  // removed to make room.
  fs::create_directories(file() / "inside");
  EXPECT_FALSE(store.close());
  EXPECT_FALSE(store.last_error().empty());
  EXPECT_TRUE(fs::is_directory(file() / "inside"));
  EXPECT_EQ(names(), std::vector<std::string>{"data.ini"});
}

TEST_F(SaveStoreTest, UnreadableFileIsNeverOverwritten) {
  // A folder in the file's place exists but cannot be read as a file, which must not be treated
  // like a missing save.
  fs::create_directories(file() / "inside");
  store.open();
  EXPECT_FALSE(store.last_error().empty());
  EXPECT_EQ(store.read_real("Section", "sound", 1), 1);
  store.write_real("Section", "sound", 0);
  // The store never learned what was there, so it must refuse to save over it even though a change
  // is waiting.
  EXPECT_FALSE(store.close());
  EXPECT_TRUE(fs::is_directory(file() / "inside"));
}

// ---- Removing the file ----

TEST_F(SaveStoreTest, RemoveDeletesTheFileAndEmptiesTheOpenCopy) {
  open_with("[Section]\nsound=0\n");
  // Called while the store is open, so the loaded values have to go as well as the file.
  EXPECT_TRUE(store.remove());
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(store.read_real("Section", "sound", 1), 1);
  // The emptied copy must not count as a change, or closing would bring the file back.
  ASSERT_TRUE(store.close());
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_TRUE(store.remove()) << "a missing file is no failure";
}

TEST_F(SaveStoreTest, RemoveReportsAFileThatCannotGo) {
  // A folder with something in it cannot be deleted by a plain remove, even when the test runs as
  // root.
  fs::create_directories(file() / "inside");
  EXPECT_FALSE(store.remove());
  EXPECT_FALSE(store.last_error().empty());
}

// ---- Digest ----

// Digests computed independently: hashlib.md5(text.encode("utf-16-le")).hexdigest(), and for
// broken UTF-8 of bytes.decode("utf-8", "replace") first.
TEST(Md5Utf16, MatchesIndependentDigests) {
  struct Case {
    std::string utf8;
    const char* digest;
  };
  // The empty text gives the MD5 of no bytes at all, so no byte-order mark is hashed. The bomb
  // lies outside the 16-bit range and becomes the pair D83D DCA3. Broken input is replaced by
  // U+FFFD: Python gives one for the cut-off E2 82 and three for ED A0 80. That literal is split
  // because a hex escape would otherwise swallow the letters b and c.
  const std::vector<Case> cases = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "4144e195f46de78a3623da7364d04f11"},
      {"abc", "ce1473cf80c6b3fda8e3dfc006adc315"},
      {"Pobbin pontszám: ú", "dbbdc3305b58405b06c6b97d9a38ef69"},
      {"bomb 💣!", "8c255b46732a0c19ac3bb7080f440d72"},
      {"x\xffy", "cc856e7d6bb1fd51d4a9a8afdc0e5588"},
      // A cut-off sequence, then a surrogate encoded in UTF-8.
      {"a\xe2\x82"
       "b\xed\xa0\x80"
       "c",
       "c12c04c374d0816d9598cc118188d22d"},
  };
  for (const auto& c : cases) EXPECT_EQ(md5_utf16(c.utf8), c.digest) << c.utf8;
}

}  // namespace
}  // namespace pp
