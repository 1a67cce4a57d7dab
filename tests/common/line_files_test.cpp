/*
 * Exercises LineReader and WholeFileWriter on real files in a folder of their own. The Files
 * fixture makes an empty folder for each test and removes it afterwards. Its helpers write and
 * read raw bytes and list the folder's entries, and the tests compare those with what the classes
 * read or leave behind. read_all calls LineReader::next until it returns false and collects every
 * line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "common/line_reader.h"
#include "common/whole_file_writer.h"

namespace tesmir {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the process id and the test name, so concurrent runs and the tests of
    // one run each get their own folder; remove_all first clears anything an earlier run left
    // there.
    dir_ =
        fs::temp_directory_path() / ("tesmir-files-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Gives the owner full rights on the folder again before removing it, so the removal can still
    // reach the entries the tests left.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // Writes the bytes unchanged, with no line-end translation; the temporary stream closes and
  // flushes at the end of the statement, before any reader opens the file.
  static void put(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string get(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The order of directory entries is unspecified, so callers that expect several names sort them
  // first.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dir_)) n.push_back(e.path().filename().string());
    return n;
  }
  fs::path dir_;
};

std::vector<std::string> read_all(const std::string& p) {
  LineReader reader(p);
  std::vector<std::string> lines;
  for (std::string line; reader.next(line);) lines.push_back(line);
  return lines;
}

// A lone CR, a lone LF and CR LF each end a line, and a last line without an end still counts. So
// "a\r\r\nb" gives "a", "" and "b". The embedded NUL case is built with an explicit length of 4 so
// that the literal keeps its bytes after the NUL.
TEST_F(Files, LineReaderAcceptsEveryLineEnd) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    put(path("in"), c.bytes);
    // Streaming the input bytes names the failing case in the message.
    EXPECT_EQ(read_all(path("in")), c.lines) << c.bytes;
  }
}

TEST_F(Files, LineReaderReportsMissingFileAndFolder) {
  EXPECT_THROW(LineReader(path("missing")), IoError);
  EXPECT_THROW(read_all(dir_.string()), IoError);  // a folder opens but cannot be read
}

// The file keeps its old bytes until commit. write_line ends the committed text with CR LF. A
// writer destroyed without commit leaves the file untouched.
TEST_F(Files, WholeFileWriterReplacesOnlyOnCommit) {
  put(path("out"), "old");
  {
    WholeFileWriter writer(path("out"));
    writer.write_line("new");
    EXPECT_EQ(get(path("out")), "old");  // not yet
    writer.commit();
  }
  EXPECT_EQ(get(path("out")), "new\r\n");
  {
    WholeFileWriter writer(path("out"));
    writer.write("half");
  }  // dropped without commit
  EXPECT_EQ(get(path("out")), "new\r\n");
  // Only the target remains: neither writer leaves a second file in the folder.
  EXPECT_EQ(names(), std::vector<std::string>{"out"});
}

// A missing folder, a folder as target and a read-only file are each refused by the constructor.
// After that the locked file still holds its bytes, and no other entry has appeared.
TEST_F(Files, WholeFileWriterRefusesWhatItCannotWrite) {
  EXPECT_THROW(WholeFileWriter(path("no/such/folder/out")), IoError);
  fs::create_directory(path("sub"));
  EXPECT_THROW(WholeFileWriter(path("sub")), IoError);
  put(path("locked"), "kept");
  fs::permissions(path("locked"), fs::perms::owner_read);
  // The check runs only when the process really lacks write access; a process that can write
  // anyway would not make the constructor fail.
  if (access(path("locked").c_str(), W_OK) != 0) {  // root may write anything
    EXPECT_THROW(WholeFileWriter(path("locked")), IoError);
  }
  EXPECT_EQ(get(path("locked")), "kept");
  std::vector<std::string> left = names();
  // Sorted because directory order is unspecified.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"locked", "sub"}));
}

// The committed file must still carry owner execute, the mode of the file it replaced.
TEST_F(Files, WholeFileWriterKeepsTheModeOfTheFileItReplaces) {
  put(path("script"), "x");
  fs::permissions(path("script"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
  WholeFileWriter writer(path("script"));
  writer.write("y");
  writer.commit();
  EXPECT_EQ(fs::status(path("script")).permissions() & fs::perms::owner_exec,
            fs::perms::owner_exec);
}

}  // namespace
}  // namespace tesmir
