#pragma once
// On-disk form of the algorithm's data files: a sequence of 32-bit little-endian elements, a
// header of characteristics first, then blocks of a fixed number of elements. Integers and
// booleans take two elements (high then low byte of their 16-bit form), characters one, strings
// 255 (one byte each, padded with spaces). Positions and sizes count elements.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ormel::files {

using Element = std::int32_t;

inline constexpr int kStringElements = 255;
inline constexpr Element kSpace = 32;

// Elements taken by one value of a simple type letter: 2 for E and B, 1 for C, 255 for S, and 0
// for any other letter.
int element_size(char letter);

// The header characteristics of a file type string: the letters after its first "*", or "".
std::string_view header_types_of(std::string_view file_type);

// Header size of a file: the sum of the element sizes of its header type letters.
std::int64_t header_size(std::string_view header_types);

// Block size of a file from its type string ("H", the element type, an optional "*" and header
// letters): simple letters count their size, an array field "T"/"V", one letter, a bound n and
// an element letter counts n times its element, anything else counts nothing.
std::int64_t block_size(std::string_view file_type);

// Number of blocks of a file of `size` elements; never negative, 0 when block_size is 0.
std::int64_t block_count(std::int64_t size, std::int64_t header_size, std::int64_t block_size);

// One part of a block as a variable holds it: a simple value, or an array of `count` values of
// `letter`.
struct BlockPart {
  char letter = 'E';
  std::int64_t count = 1;
  bool array = false;
};

// How a variable of some type reads and writes as a block.
struct BlockShape {
  enum class Kind : std::uint8_t { Scalar, Array, Structure };
  Kind kind = Kind::Scalar;
  std::vector<BlockPart> parts;  // Scalar, Array: one part; Structure: one per field

  std::int64_t elements() const;
};

// Shape of a variable of this type string: "E", "B", "C", "S"; a one-dimensional array
// "TS5E" / "VS5E"; a structure "(S...)" or "(D...)" whose fields are simple letters or array
// fields. nullopt for any other type, which has no block form.
std::optional<BlockShape> block_shape(std::string_view value_type);

// Builds the elements of a block value by value.
class ElementWriter {
 public:
  // Integer or boolean: the high then the low byte of its 16-bit two's complement form.
  void integer(std::int32_t value);
  // A character's byte code.
  void character(unsigned char code);
  // The first 255 bytes, then spaces up to 255 elements.
  void string(std::string_view text);

  std::span<const Element> elements() const { return out_; }
  void clear() { out_.clear(); }

 private:
  std::vector<Element> out_;
};

// Reads values back from elements; each read returns nullopt, and consumes nothing, when fewer
// elements are left than the value needs. Any element value gives a defined result.
class ElementReader {
 public:
  explicit ElementReader(std::span<const Element> in) : in_(in) {}

  // high x 256 + low, wrapped to 32 bits; a result above 32768 has 65536 subtracted.
  std::optional<std::int32_t> integer();
  // True when the integer read is 1.
  std::optional<bool> boolean();
  // The low byte of one element.
  std::optional<char> character();
  // The low bytes of 255 elements, ending before the first "µ" (C2 B5) if any.
  std::optional<std::string> string();

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return in_.size() - pos_; }

 private:
  std::span<const Element> in_;
  std::size_t pos_ = 0;
};

// Little-endian bytes of elements, and back (a trailing part of an element is ignored).
std::string to_bytes(std::span<const Element> elements);
std::vector<Element> from_bytes(std::string_view bytes);

}  // namespace ormel::files
