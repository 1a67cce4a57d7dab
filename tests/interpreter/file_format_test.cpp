// Block format of the data files and their operating-system side: byte-exact encoding, sizes
// from type strings, and files that no Ormel program could have written.
#include "executer/interpreter/file_format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "executer/interpreter/file_slots.h"
#include "tests/support/files.h"

namespace ormel::files {
namespace {

namespace fs = std::filesystem;
using ormel::testing_support::slurp;

// Writes the string's bytes unchanged in binary mode, so a file can hold any byte values and a
// length that is not a multiple of four.
void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Copies the span into a vector so EXPECT_EQ can compare it with a literal vector and print both
// on failure.
std::vector<Element> elements_of(std::span<const Element> s) {
  return {s.begin(), s.end()};
}

// Each expected pair is the two bytes of the value's low 16 bits, high byte first: 300 = 1*256 +
// 44, and -5 is 0xFFFB, giving 255 and 251. In every read_back here, and in the odd elements
// further down, the value is high*256 + low, less 65536 when that is above 32768. So 40000 reads
// back as -25536 and 65535 as -1, while 32768 stays as it is.
TEST(FileFormat, IntegersTakeTwoElementsOfTheir16BitForm) {
  struct Case {
    std::int32_t written;
    Element high, low;
    std::int32_t read_back;
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {5, 0, 5, 5},
      {-5, 255, 251, -5},
      {300, 1, 44, 300},
      {32767, 127, 255, 32767},
      {32768, 128, 0, 32768},
      {-32768, 128, 0, 32768},  // 32768 stays 32768 when read
      {40000, 156, 64, -25536},
      {65535, 255, 255, -1},
      {-65536, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ElementWriter w;
    w.integer(c.written);
    // The written value is streamed into the message so a failure shows which case broke.
    EXPECT_EQ(elements_of(w.elements()), (std::vector<Element>{c.high, c.low})) << c.written;
    ElementReader r(w.elements());
    EXPECT_EQ(r.integer(), c.read_back) << c.written;
  }
}

// Each element is four bytes, least significant first. Negative elements are stored in two's
// complement, so -1 becomes four 0xFF bytes and 0x01020304 becomes 04 03 02 01.
TEST(FileFormat, ElementsAreLittleEndianInt32) {
  const std::vector<Element> elements{255, 251, -1, 0x01020304};
  const std::string bytes = to_bytes(elements);
  // The length argument is needed because the literal holds NUL bytes, which would otherwise end
  // the string early.
  EXPECT_EQ(bytes, std::string("\xFF\0\0\0\xFB\0\0\0\xFF\xFF\xFF\xFF\x04\x03\x02\x01", 16));
  EXPECT_EQ(from_bytes(bytes), elements);
  // A trailing part of an element is not an element.
  EXPECT_EQ(from_bytes(bytes.substr(0, 7)), (std::vector<Element>{255}));
}

// A string always takes exactly 255 elements. Text shorter than that is padded with 32, and the
// reader returns the padding as part of the text.
TEST(FileFormat, StringsTake255ElementsPaddedWithSpaces) {
  ElementWriter w;
  w.string("abc");
  ASSERT_EQ(w.elements().size(), 255u);
  EXPECT_EQ(w.elements()[0], 'a');
  EXPECT_EQ(w.elements()[2], 'c');
  EXPECT_EQ(w.elements()[3], 32);
  EXPECT_EQ(w.elements()[254], 32);
  ElementReader r(w.elements());
  EXPECT_EQ(r.string(), "abc" + std::string(252, ' '));

  // Bytes are written unsigned; only the first 255 count.
  w.clear();
  // With 302 bytes of input only the first 255 are written, so element 254 is still 'x' and the
  // two trailing bytes are dropped.
  w.string(std::string(300, 'x') + "\xC3\xA9");
  ASSERT_EQ(w.elements().size(), 255u);
  EXPECT_EQ(w.elements()[254], 'x');
  w.clear();
  w.string("\xC3\xA9");
  // 0xC3 is stored as 195, not as a negative char value.
  EXPECT_EQ(w.elements()[0], 0xC3);
  EXPECT_EQ(ElementReader(w.elements()).string()->substr(0, 2), "\xC3\xA9");

  // Reading ends before the first "µ".
  w.clear();
  // Neither "cd" nor the padding after the first marker is returned.
  w.string(
      "ab\xC2\xB5"
      "cd\xC2\xB5");
  EXPECT_EQ(ElementReader(w.elements()).string(), "ab");
}

// A character takes one element and an integer takes two, which gives the sequence 0xE9, then 0,1,
// then 0,0, then 0,2. A boolean is read back from one such pair.
TEST(FileFormat, CharactersAndBooleans) {
  ElementWriter w;
  w.character(0xE9);
  w.integer(1);
  w.integer(0);
  w.integer(2);
  EXPECT_EQ(elements_of(w.elements()), (std::vector<Element>{0xE9, 0, 1, 0, 0, 0, 2}));
  ElementReader r(w.elements());
  EXPECT_EQ(r.character(), '\xE9');
  EXPECT_EQ(r.boolean(), true);
  EXPECT_EQ(r.boolean(), false);
  EXPECT_EQ(r.boolean(), false);  // only 1 is true
  // Nothing remains, so each boolean used exactly two elements.
  EXPECT_EQ(r.remaining(), 0u);
}

// 0x141 keeps its low byte 0x41, which is 'A', and -1 keeps 0xFF. For the integers, 1000*256 + 5 =
// 256005 is above 32768 and so drops by 65536, while -1*256 + -1 = -257 stays as it is.
TEST(FileFormat, AnyElementValueReadsToADefinedValue) {
  // Elements above 255 or negative: characters and strings keep the low byte, integers wrap.
  const std::vector<Element> odd{0x141, -1, 1000, 5, -1, -1};
  ElementReader r(odd);
  EXPECT_EQ(r.character(), 'A');
  EXPECT_EQ(r.character(), '\xFF');
  EXPECT_EQ(r.integer(), 1000 * 256 + 5 - 65536);
  EXPECT_EQ(r.integer(), -257);

  // 0x161 keeps its low byte 0x61, which is 'a', so all 255 elements read as letters with no
  // padding.
  std::vector<Element> text(255, 0x161);
  EXPECT_EQ(ElementReader(text).string(), std::string(255, 'a'));
}

// A read that lacks elements returns nullopt and leaves the position where it was, so the
// one-element read that follows still gets the 7.
TEST(FileFormat, ShortInputReadsNothing) {
  const std::vector<Element> one{7};
  ElementReader r(one);
  EXPECT_EQ(r.integer(), std::nullopt);
  EXPECT_EQ(r.position(), 0u);
  EXPECT_EQ(r.character(), '\x07');
  EXPECT_EQ(r.character(), std::nullopt);
  // 254 elements is one short of a string, so string() fails and nothing is consumed.
  const std::vector<Element> almost(254, 'a');
  ElementReader s(almost);
  EXPECT_EQ(s.string(), std::nullopt);
  EXPECT_EQ(s.remaining(), 254u);
}

// "ESCB" counts 2 + 255 + 1 + 2 = 260. header_types_of returns what follows "*", and is empty when
// there is no "*".
TEST(FileFormat, SizesFromTypeStrings) {
  EXPECT_EQ(header_size(""), 0);
  EXPECT_EQ(header_size("ESCB"), 260);
  EXPECT_EQ(header_types_of("HE"), "");
  EXPECT_EQ(header_types_of("H(SEVS5S)*ESC"), "ESC");

  struct Case {
    std::string_view type;
    std::int64_t size;
  };
  // block_size counts only what lies between H and "*". E and B count 2, C counts 1 and S counts
  // 255, and an array counts its bound times its element, so "HVS5E" is 5*2. A structure's leading
  // S adds nothing, which is why (S) is 0 and (SCB) is 1 + 2. An array with no element letter
  // counts 0.
  const Case cases[] = {
      {"HE", 2},       {"HB", 2},      {"HC", 1},           {"HS", 255},
      {"HVS5E", 10},   {"HTS3S", 765}, {"HVS12C", 12},      {"H(SEVS5S)", 2 + 5 * 255},
      {"H(SCB)*E", 3}, {"HE*ESSS", 2}, {"H(SEVS2BC)*B", 7}, {"H", 0},
      {"", 0},         {"H(S)", 0},    {"HVS", 0},          {"HVS9", 0},
      {"H(SEL)", 2},  // letters that are no simple type count nothing
  };
  for (const Case& c : cases) EXPECT_EQ(block_size(c.type), c.size) << c.type;
  // An absurd bound cannot overflow the size.
  EXPECT_GT(block_size("HVS99999999999999999999999S"), 0);
}

// Read as total, header and block sizes: (264 - 260) / 2 = 2. A total smaller than the header
// gives 0, not a negative count, and a zero block size gives 0 rather than a division.
TEST(FileFormat, BlockCountRoundsDownAndIsNeverNegative) {
  EXPECT_EQ(block_count(6, 0, 2), 3);
  EXPECT_EQ(block_count(7, 0, 2), 3);
  EXPECT_EQ(block_count(264, 260, 2), 2);
  EXPECT_EQ(block_count(100, 260, 2), 0);
  EXPECT_EQ(block_count(10, 0, 0), 0);
}

// Shapes the buffer of one block. A scalar S is 255 elements, and an array records its element
// letter and count in parts[0].
TEST(FileFormat, ShapesOfBufferVariables) {
  auto shape = block_shape("S");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->kind, BlockShape::Kind::Scalar);
  EXPECT_EQ(shape->elements(), 255);

  shape = block_shape("VS5E");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->kind, BlockShape::Kind::Array);
  EXPECT_EQ(shape->parts[0].letter, 'E');
  EXPECT_EQ(shape->parts[0].count, 5);
  EXPECT_EQ(shape->elements(), 10);

  // The three parts are E, a three-element array of C, and S. The structure's leading S is not a
  // part.
  shape = block_shape("(SEVS3CS)");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->kind, BlockShape::Kind::Structure);
  ASSERT_EQ(shape->parts.size(), 3u);
  EXPECT_FALSE(shape->parts[0].array);
  EXPECT_TRUE(shape->parts[1].array);
  EXPECT_EQ(shape->parts[1].letter, 'C');
  EXPECT_EQ(shape->parts[1].count, 3);
  EXPECT_EQ(shape->parts[2].letter, 'S');
  EXPECT_EQ(shape->elements(), 2 + 3 + 255);
  // Every file type's block size equals the shape of its buffer.
  EXPECT_EQ(block_size("H(SEVS3CS)*E"), shape->elements());

  // Refused: empty text, an unknown letter such as L or W, a whole file type starting with H, a
  // two-bound T, an array with no element letter, an unclosed structure, and two types in a row.
  for (std::string_view none : {"", "LE", "HE", "TS10,20E", "VS5", "(SE", "W", "EE"})
    EXPECT_FALSE(block_shape(none)) << none;
}

class DataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The directory is named after the process id so concurrent test processes stay apart. It is
    // removed first so files left by an earlier run cannot change any result.
    dir_ = fs::temp_directory_path() / ("tesmir-files-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The three integers become six elements: -5 gives 255,251; 40000 gives 156,64; and 7 gives 0,7.
// size() counts these six elements, not the 24 bytes.
TEST_F(DataFileTest, AppendedIntegersGiveTheExactBytes) {
  auto file = ElementFile::open(path("ints"), OpenMode::New);
  ASSERT_TRUE(file);
  for (std::int32_t v : {-5, 40000, 7}) {
    ElementWriter w;
    w.integer(v);
    // Seeking to the end before each write makes each pair follow the last one instead of
    // overwriting it.
    file->seek_end();
    file->write(w.elements());
  }
  EXPECT_EQ(file->size(), 6);
  EXPECT_TRUE(file->at_end());
  EXPECT_EQ(slurp(path("ints")), std::string("\xFF\0\0\0\xFB\0\0\0"
                                             "\x9C\0\0\0\x40\0\0\0"
                                             "\0\0\0\0\x07\0\0\0",
                                             24));
  // Positions are in elements. Seeking to 2 reaches the second integer, and reading two elements
  // moves the position to 4, leaving two elements before the end.
  file->seek(2);
  const auto block = file->read(2);
  EXPECT_EQ(ElementReader(block).integer(), -25536);
  EXPECT_EQ(file->position(), 4);
  EXPECT_FALSE(file->at_end());
}

// Opening fails for a missing file in Existing mode, for a directory in either mode, and for a
// path whose parent directory does not exist.
TEST_F(DataFileTest, ModesAndFailures) {
  EXPECT_FALSE(ElementFile::open(path("missing"), OpenMode::Existing));
  EXPECT_FALSE(ElementFile::open(dir_.string(), OpenMode::Existing));
  EXPECT_FALSE(ElementFile::open(dir_.string(), OpenMode::New));
  EXPECT_FALSE(ElementFile::open(path("no/such/dir"), OpenMode::New));

  // Twelve bytes make three elements. Existing keeps them and starts at position 0, while New
  // empties the same file.
  spit(path("old"), std::string(12, 'x'));
  auto kept = ElementFile::open(path("old"), OpenMode::Existing);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size(), 3);
  EXPECT_EQ(kept->position(), 0);
  auto emptied = ElementFile::open(path("old"), OpenMode::New);
  ASSERT_TRUE(emptied);
  EXPECT_EQ(emptied->size(), 0);
  EXPECT_TRUE(emptied->at_end());
}

TEST_F(DataFileTest, PartialElementsAndReadsPastTheEnd) {
  // Seven bytes are one whole element and three stray bytes, so size rounds down to 1. read(5)
  // returns only that element, and a read at the end returns an empty vector.
  spit(path("odd"), std::string("\x01\0\0\0\x02\0\0", 7));
  auto file = ElementFile::open(path("odd"), OpenMode::Existing);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 1);
  EXPECT_EQ(file->read(5), (std::vector<Element>{1}));
  EXPECT_TRUE(file->at_end());
  EXPECT_TRUE(file->read(5).empty());
  // Appending starts at the last whole element, over the stray bytes.
  file->seek_end();
  const std::vector<Element> two{2};
  file->write(two);
  // The file ends as exactly two elements, eight bytes, with no stray byte left.
  EXPECT_EQ(slurp(path("odd")), std::string("\x01\0\0\0\x02\0\0\0", 8));
}

// A name with no '/' is joined to the directory, adding '/' only when the directory lacks one; a
// backslash is not a separator. A name containing '/' is returned as given, even a relative one.
// An empty directory leaves the name alone.
TEST(DataFileNames, NameWithoutSlashIsInTheCurrentDirectory) {
  EXPECT_EQ(data_file_path("data", "/home/u"), "/home/u/data");
  EXPECT_EQ(data_file_path("data", "/home/u/"), "/home/u/data");
  EXPECT_EQ(data_file_path("a\\b", "/w"), "/w/a\\b");
  EXPECT_EQ(data_file_path("sub/data", "/w"), "sub/data");
  EXPECT_EQ(data_file_path("/abs/data", "/w"), "/abs/data");
  EXPECT_EQ(data_file_path("", "/w"), "/w/");
  EXPECT_EQ(data_file_path("data", ""), "data");
}

// Slots are numbered from 1. take returns the lowest free number and 0 once all are taken, and the
// expected count shows kMaxOpenFiles is five here.
TEST_F(DataFileTest, SlotsAreTakenLowestFirst) {
  FileSlots slots;
  for (int i = 1; i <= kMaxOpenFiles; ++i) EXPECT_EQ(slots.take(path("f")), i);
  EXPECT_EQ(slots.take(path("f")), 0);
  EXPECT_EQ(slots.in_use(), 5);
  // The released number 2 is the next one taken. Taking a slot only records the path; handle stays
  // null until open succeeds.
  slots.release(2);
  EXPECT_EQ(slots.take(path("g")), 2);
  EXPECT_EQ(slots.handle(2), nullptr);
  EXPECT_TRUE(slots.open(2, OpenMode::New));
  ASSERT_NE(slots.handle(2), nullptr);
  EXPECT_EQ(slots.handle(2)->path(), path("g"));
  // No file "f" was ever created, so Existing mode fails and slot 3 keeps no handle. Numbers 0 and
  // 6 are outside the slots and give null.
  EXPECT_FALSE(slots.open(3, OpenMode::Existing));  // "f" does not exist
  EXPECT_EQ(slots.handle(3), nullptr);
  EXPECT_EQ(slots.handle(0), nullptr);
  EXPECT_EQ(slots.handle(6), nullptr);
  // close_all frees every slot, but the file that New mode created stays on disk.
  slots.close_all();
  EXPECT_EQ(slots.in_use(), 0);
  EXPECT_EQ(slots.handle(2), nullptr);
  EXPECT_TRUE(fs::exists(path("g")));
}

}  // namespace
}  // namespace ormel::files
