// The store keeps the file's contents between accesses and reads the file again only when it
// changed on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/store.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::write_file;

class SaveStoreCacheTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir / "data.ini"; }
  // Each call is a full open and close, so it adds one to loads() whether or not the disk is read.
  // The default of -1 marks a missing key, as no test here stores that value.
  double read(const std::string& key, double def = -1) {
    store.open();
    const double v = store.read_real("s", key, def);
    store.close();
    return v;
  }
  // A failed ASSERT_TRUE returns from this helper only; the test that called it goes on.
  void write(const std::string& key, double v) {
    store.open();
    store.write_real("s", key, v);
    ASSERT_TRUE(store.close());
  }

  TempDir dir;
  // Declared after dir because its initializer uses dir.path(); members are built in the order
  // they are declared.
  SaveStore store{dir.path()};
};

TEST_F(SaveStoreCacheTest, AnUnchangedFileIsReadOnceForManyAccesses) {
  write_file(file(), "[s]\na=1\n");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(read("a"), 1);
  write("a", 2);  // its own write is what the file holds: no read after it
  for (int i = 0; i < 10; ++i) EXPECT_EQ(read("a"), 2);
  // Ten reads, one write and ten reads make 21 opens, while the disk was read for the first of
  // them only.
  EXPECT_EQ(store.loads(), 21);
  EXPECT_EQ(store.file_reads(), 1);
  EXPECT_EQ(store.writes(), 1);
}

TEST_F(SaveStoreCacheTest, AFileMissingStaysMissingWithoutAReadAndAppearsWithAWrite) {
  EXPECT_EQ(read("a"), -1);
  EXPECT_EQ(read("a"), -1);
  // Finding no file counts as one read, and that result is kept too, so the second access does not
  // look for contents again.
  EXPECT_EQ(store.file_reads(), 1);
  EXPECT_FALSE(fs::exists(file()));
  write("a", 3);
  EXPECT_EQ(testing::read_file(file()), "[s]\na=3\n");
}

TEST_F(SaveStoreCacheTest, AnOutsideChangeBetweenAccessesIsSeen) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    double reads;
  };
  // The same-size row swaps "a=5" for "a=7", both files being 8 bytes, so the size alone cannot
  // reveal the change. The rename row puts a different file under the old name.
  const std::vector<Case> cases = {
      {"edited in place, longer", [](const fs::path& f) { write_file(f, "[s]\na=22\n"); }, 22},
      {"edited in place, same size", [](const fs::path& f) { write_file(f, "[s]\na=7\n"); }, 7},
      {"replaced by a rename",
       [](const fs::path& f) {
         write_file(f.string() + ".new", "[s]\na=8\n");
         fs::rename(f.string() + ".new", f);
       },
       8},
      {"deleted", [](const fs::path& f) { fs::remove(f); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts a known value in the file and in the store's memory, also after the last row changed or
    // deleted the file.
    write("a", 5);
    EXPECT_EQ(read("a"), 5);
    const int reads = store.file_reads();
    c.change(file());
    EXPECT_EQ(read("a"), c.reads);
    // Exactly one more read is expected in every row, the deleted file included.
    EXPECT_EQ(store.file_reads(), reads + 1);
  }
}

TEST_F(SaveStoreCacheTest, AFailedWriteBackIsNotServedFromMemory) {
  write("a", 1);
  // The failure stays set until it is cleared with std::nullopt below; otherwise later write-backs
  // would meet it too.
  store.inject_failure_for_test(SaveStore::WriteStep::rename);
  store.open();
  store.write_real("s", "a", 2);
  EXPECT_FALSE(store.close());
  store.inject_failure_for_test(std::nullopt);
  EXPECT_EQ(read("a"), 1);  // what the file holds, not the write that was lost
}

TEST_F(SaveStoreCacheTest, AKeptCopyWritesBackTheSameBytesAsAFreshRead) {
  write_file(file(), "; kept\n[s]\nb = 1\n[t]\nc=\"x\"\n");
  store.open();
  store.write_real("t", "d", 4);
  ASSERT_TRUE(store.close());
  // The bytes after the first write are the common starting point for both stores: this one goes
  // on from memory, the other one loads them from disk.
  const std::string after_first = testing::read_file(file());
  store.open();  // served from memory
  store.write_real("s", "e", 5);
  ASSERT_TRUE(store.close());

  TempDir other;
  write_file(other / "data.ini", after_first);
  SaveStore fresh(other.path());
  fresh.open();
  fresh.write_real("s", "e", 5);
  ASSERT_TRUE(fresh.close());
  // The comment line, the quoting and the spacing of untouched lines must come out alike on both
  // paths, since whole files are compared.
  EXPECT_EQ(testing::read_file(file()), testing::read_file(other / "data.ini"));
  EXPECT_EQ(store.file_reads(), 1);
}

}  // namespace
}  // namespace pp
