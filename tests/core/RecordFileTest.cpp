#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/RecordFile.h"
#include "support/Screen.h"

namespace gs {
namespace {

using Record = std::array<unsigned char, 4>;

// Buffers are filled with 0xEE before a read because neither the ten-byte file nor the zero
// padding contains that value; a byte the read failed to set would show up.
Record Filled(unsigned char value) {
  Record r;
  r.fill(value);
  return r;
}

// googletest builds a new fixture for every test, so no test sees another's file. dir must stay
// declared before path, which is initialised from it.
struct RecordFileTest : ::testing::Test {
  test::TempDir dir;
  std::filesystem::path path = dir / "DATA.DAT";

  // A file of ten bytes 1..10.
  RecordFile TenBytes(RecordFile::Mode mode = RecordFile::Mode::ReadWrite) {
    test::WriteFile(path, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
    RecordFile file;
    // EXPECT and not ASSERT: googletest's fatal assertions return without a value and so do not
    // compile in a function that returns something.
    EXPECT_TRUE(file.Open(path, mode));
    return file;
  }
};

TEST_F(RecordFileTest, ReadsPastTheEndGiveZerosAndFail) {
  RecordFile file = TenBytes();
  Record r = Filled(0xEE);
  // Record 2 of size 4 starts at offset (2 - 1) * 4 = 4, which gives bytes 5 to 8.
  EXPECT_TRUE(file.ReadRecord(2, r.data(), r.size()));
  EXPECT_EQ(r, (Record{5, 6, 7, 8}));
  // Record 3 holds bytes 9 and 10 and then the end: what is there, zeros after it.
  r = Filled(0xEE);
  EXPECT_FALSE(file.ReadRecord(3, r.data(), r.size()));
  EXPECT_EQ(r, (Record{9, 10, 0, 0}));
  for (std::int64_t past : {4, 1000}) {
    r = Filled(0xEE);
    EXPECT_FALSE(file.ReadRecord(past, r.data(), r.size())) << past;
    EXPECT_EQ(r, Filled(0)) << past;
  }
  // Only whole records count: 10 / 4 = 2, and the two bytes left over are not a record. A record
  // size of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(file.RecordCount(4), 2);
  EXPECT_EQ(file.RecordCount(0), 0);
}

TEST_F(RecordFileTest, RecordZeroAndNegativeRecordsAreRefused) {
  RecordFile file = TenBytes();
  for (std::int64_t r : {0, -1, -1000}) {
    Record read = Filled(0xEE);
    EXPECT_FALSE(file.ReadRecord(r, read.data(), read.size())) << r;
    EXPECT_EQ(read, Filled(0)) << r;
    const Record written = Filled(0x55);
    // Growth is allowed here, so the refusal can only come from the record number. Record 0 would
    // start at offset -4.
    EXPECT_FALSE(file.WriteRecord(r, written.data(), written.size(), true)) << r;
  }
  Record read = Filled(0xEE);
  EXPECT_FALSE(file.ReadAt(-1, read.data(), read.size()));
  EXPECT_EQ(read, Filled(0));
  EXPECT_FALSE(file.WriteAt(-4, read.data(), read.size(), true));
  EXPECT_EQ(test::ReadFile(path), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
}

TEST_F(RecordFileTest, GrowingOnlyWhenAllowed) {
  RecordFile file = TenBytes();
  const Record r = Filled(0x55);
  // Inside the file, and up to its last byte, a write needs no growth.
  EXPECT_TRUE(file.WriteRecord(2, r.data(), r.size()));
  // Offsets 6 to 9: the write ends exactly on the last byte of the file, which is still inside.
  EXPECT_TRUE(file.WriteAt(6, r.data(), r.size()));
  // A record that runs over the end, or lies past it, is refused and changes nothing.
  EXPECT_FALSE(file.WriteRecord(3, r.data(), r.size()));
  EXPECT_FALSE(file.WriteRecord(5, r.data(), r.size()));
  EXPECT_EQ(file.Size(), 10);
  // The file is read through its path while still open, so each write must have reached it by the
  // time the call returns.
  EXPECT_EQ(test::ReadFile(path), "\x01\x02\x03\x04\x55\x55\x55\x55\x55\x55");
  // Allowed, the file grows to the record's end and the gap reads as zeros.
  EXPECT_TRUE(file.WriteRecord(5, r.data(), r.size(), true));
  // Record 5 covers offsets 16 to 19, so the size becomes 20 and the six bytes from 10 to 15 are
  // the gap.
  EXPECT_EQ(file.Size(), 20);
  EXPECT_EQ(test::ReadFile(path), std::string("\x01\x02\x03\x04\x55\x55\x55\x55\x55\x55", 10) +
                                      std::string(6, '\0') + "\x55\x55\x55\x55");
}

TEST_F(RecordFileTest, AReadOnlyFileTakesNoWrite) {
  RecordFile file = TenBytes(RecordFile::Mode::ReadOnly);
  const Record r = Filled(0x55);
  // Record 1 lies inside the file and needs no growth, so it is the mode that refuses it.
  EXPECT_FALSE(file.WriteRecord(1, r.data(), r.size()));
  EXPECT_FALSE(file.WriteRecord(5, r.data(), r.size(), true));
  EXPECT_FALSE(file.Truncate(0));
  EXPECT_EQ(test::ReadFile(path), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
}

TEST_F(RecordFileTest, OnlyARegularFileOpens) {
  const std::filesystem::path folder = dir / "FOLDER.DAT";
  std::filesystem::create_directory(folder);
  const std::filesystem::path fifo = dir / "FIFO.DAT";
  // On POSIX systems a plain open of a pipe for reading blocks until a writer appears; if Open did
  // that, this test would hang rather than fail.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::filesystem::path missing = dir / "NONE.DAT";
  struct Case {
    const std::filesystem::path* path;
    RecordFile::Mode mode;
    const char* what;
  } cases[] = {
      {&folder, RecordFile::Mode::ReadOnly, "a folder, read"},
      {&folder, RecordFile::Mode::ReadWrite, "a folder, read and write"},
      {&folder, RecordFile::Mode::CreateReadWrite, "a folder, created"},
      // Nobody writes to the pipe: opening it must not wait for a writer.
      {&fifo, RecordFile::Mode::ReadOnly, "a pipe, read"},
      {&fifo, RecordFile::Mode::ReadWrite, "a pipe, read and write"},
      {&fifo, RecordFile::Mode::CreateReadWrite, "a pipe, created"},
      {&missing, RecordFile::Mode::ReadOnly, "no file, read"},
      {&missing, RecordFile::Mode::ReadWrite, "no file, read and write"},
  };
  for (const Case& c : cases) {
    RecordFile file;
    EXPECT_FALSE(file.Open(*c.path, c.mode)) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
    // After a failed Open the object can still be asked: the size is -1, which keeps it apart from
    // an empty file's 0, and reads fail with a zeroed buffer.
    EXPECT_EQ(file.Size(), -1) << c.what;
    Record r = Filled(0xEE);
    EXPECT_FALSE(file.ReadRecord(1, r.data(), r.size())) << c.what;
    EXPECT_EQ(r, Filled(0)) << c.what;
  }
  // Has to come before the Open below: the two modes without Create must not have left a file
  // behind, and the next call makes one.
  EXPECT_FALSE(std::filesystem::exists(missing));
  RecordFile created;
  EXPECT_TRUE(created.Open(missing, RecordFile::Mode::CreateReadWrite));
  EXPECT_EQ(created.Size(), 0);
}

TEST_F(RecordFileTest, AFileReplacedOrRemovedSinceItWasOpenedTakesNoWrite) {
  // Another program that renames a new file over the one held open (or removes it) would
  // otherwise have every later write go into a file that no one reads any more.
  struct Case {
    const char* what;
    void (*change)(const std::filesystem::path& path);
  } cases[] = {
      {"renamed over",
       [](const std::filesystem::path& at) {
         test::WriteFile(at.string() + ".new", "new file");
         std::filesystem::rename(at.string() + ".new", at);
       }},
      {"removed", [](const std::filesystem::path& at) { std::filesystem::remove(at); }},
      {"moved away",
       [](const std::filesystem::path& at) {
         std::filesystem::rename(at, at.string() + ".moved");
       }},
  };
  for (const Case& c : cases) {
    RecordFile file = TenBytes();
    const Record r = Filled(0xEE);
    EXPECT_FALSE(file.Replaced()) << c.what;
    ASSERT_TRUE(file.WriteRecord(1, r.data(), r.size())) << c.what;
    c.change(path);
    EXPECT_TRUE(file.Replaced()) << c.what;
    EXPECT_FALSE(file.WriteRecord(2, r.data(), r.size())) << c.what;
    EXPECT_FALSE(file.Truncate(0)) << c.what;
    Record read{};
    EXPECT_TRUE(file.ReadRecord(1, read.data(), read.size())) << c.what;  // still readable
    EXPECT_EQ(read, r) << c.what;
    if (std::filesystem::exists(path)) {
      EXPECT_EQ(test::ReadFile(path), "new file") << c.what;
    }
    std::filesystem::remove(path.string() + ".moved");
  }
}

// A copy kept in memory answers as the file does: the bytes inside it, the end of a short
// file, what a write stored (and nothing a refused write did not), and a truncation; bytes
// past the copy's limit still come from the file.
TEST_F(RecordFileTest, AKeptCopyAnswersAsTheFileDoes) {
  RecordFile file = TenBytes();
  ASSERT_TRUE(file.KeepInMemory(8));
  // The copy holds bytes 1..8; the file changed behind it is not read again for them.
  test::WriteFile(path, "\x01\x02\x03\x04\x05\x06\x07\x08\x19\x1A");
  Record r = Filled(0xEE);
  EXPECT_TRUE(file.ReadRecord(2, r.data(), r.size()));
  EXPECT_EQ(r, (Record{5, 6, 7, 8}));
  r = Filled(0xEE);
  EXPECT_FALSE(file.ReadRecord(3, r.data(), r.size()));  // past the limit: from the file
  EXPECT_EQ(r, (Record{0x19, 0x1A, 0, 0}));

  const Record written = Filled(0x55);
  EXPECT_TRUE(file.WriteAt(6, written.data(), written.size()));
  EXPECT_FALSE(file.WriteRecord(3, written.data(), written.size()));  // would grow: refused
  r = Filled(0xEE);
  EXPECT_TRUE(file.ReadAt(4, r.data(), r.size()));
  EXPECT_EQ(r, (Record{5, 6, 0x55, 0x55}));
  EXPECT_EQ(test::ReadFile(path), "\x01\x02\x03\x04\x05\x06\x55\x55\x55\x55");

  ASSERT_TRUE(file.Truncate(5));
  r = Filled(0xEE);
  EXPECT_FALSE(file.ReadRecord(2, r.data(), r.size()));
  EXPECT_EQ(r, (Record{5, 0, 0, 0}));

  // A copy of a whole short file ends where the file does; after Close nothing is kept.
  RecordFile whole = TenBytes(RecordFile::Mode::ReadOnly);
  ASSERT_TRUE(whole.KeepInMemory(1000));
  r = Filled(0xEE);
  EXPECT_FALSE(whole.ReadRecord(3, r.data(), r.size()));
  EXPECT_EQ(r, (Record{9, 10, 0, 0}));
  EXPECT_FALSE(whole.WriteRecord(1, written.data(), written.size()));
  EXPECT_TRUE(whole.ReadRecord(1, r.data(), r.size()));
  EXPECT_EQ(r, (Record{1, 2, 3, 4}));
  whole.Close();
  EXPECT_FALSE(whole.ReadRecord(1, r.data(), r.size()));
  EXPECT_EQ(r, Filled(0));
}

TEST_F(RecordFileTest, ReadWholeFileGivesEveryByteOrNothing) {
  // Called only for the file it writes; the returned object is dropped at once.
  TenBytes();
  EXPECT_EQ(ReadWholeFile(path), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
  EXPECT_EQ(ReadWholeFile(dir / "NONE.DAT"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir.path()), std::nullopt);
  test::WriteFile(dir / "EMPTY.DAT", "");
  // An empty file gives an empty string, while a missing file or a folder gives no value, so
  // callers must test the optional and not the length.
  EXPECT_EQ(ReadWholeFile(dir / "EMPTY.DAT"), "");
}

}  // namespace
}  // namespace gs
