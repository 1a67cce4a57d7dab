/*
 * Describes the layout of typed files built from elements and converts values to and from those
 * elements. Type strings are parsed letter by letter. block_size, header_size and block_count turn
 * a type string and a file size into a count of fixed-size blocks, while block_shape splits one
 * block's value type into scalar, array or structure parts. ElementWriter and ElementReader encode
 * integers, characters and fixed-width strings as elements, and to_bytes and from_bytes store each
 * element as four little-endian bytes.
 */
#include "executer/interpreter/file_format.h"

#include <algorithm>

namespace ormel::files {

namespace {

// Bounds beyond this are cut: no file or array can be that large anyway, and sizes stay far
// from int64 overflow when multiplied by 255.
constexpr std::int64_t kBoundCap = std::int64_t{1} << 40;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// An array field at `pos` ("T"/"V", one letter, digits, element letter): its bound and element
// letter, and the position after it. A missing element letter reads as none (size 0).
struct ArrayField {
  std::int64_t bound = 0;
  char element = '\0';
  std::size_t next = 0;
};

// Digits accumulate with saturation at kBoundCap, and no digits gives bound 0. For example,
// "TS12E" at 0 gives bound 12, element 'E' and next 5.
ArrayField read_array_field(std::string_view text, std::size_t pos) {
  ArrayField field;
  std::size_t p = pos + 2;  // the letter and the "S"/"D" after it
  while (p < text.size() && is_digit(text[p])) {
    field.bound = std::min(kBoundCap, field.bound * 10 + (text[p] - '0'));
    ++p;
  }
  if (p < text.size()) field.element = text[p++];
  // The clamp keeps next inside the text when the field is cut off right after its letter, since p
  // starts at pos + 2.
  field.next = std::min(p, text.size());
  return field;
}

bool is_array_letter(char c) {
  return c == 'T' || c == 'V';
}

// Field parts of a structure's field list (type string without "(", "S"/"D" and ")").
std::vector<BlockPart> field_parts(std::string_view fields) {
  std::vector<BlockPart> parts;
  std::size_t p = 0;
  while (p < fields.size()) {
    if (is_array_letter(fields[p])) {
      const ArrayField a = read_array_field(fields, p);
      parts.push_back({a.element, a.bound, true});
      p = a.next;
    } else {
      // Every other character becomes a one-element scalar part, even one that element_size sizes
      // as 0.
      parts.push_back({fields[p], 1, false});
      ++p;
    }
  }
  return parts;
}

}  // namespace

int element_size(char letter) {
  switch (letter) {
    case 'E':
    case 'B':
      return 2;
    case 'C':
      return 1;
    case 'S':
      return kStringElements;
    default:
      return 0;
  }
}

std::string_view header_types_of(std::string_view file_type) {
  const std::size_t star = file_type.find('*');
  return star == std::string_view::npos ? std::string_view{} : file_type.substr(star + 1);
}

std::int64_t header_size(std::string_view header_types) {
  std::int64_t size = 0;
  for (char c : header_types) size += element_size(c);
  return size;
}

std::int64_t block_size(std::string_view file_type) {
  // The first character is skipped and anything from '*' onward is dropped. For example,
  // "F(STS3CE)*E" becomes "(STS3CE)".
  std::string_view element = file_type.empty() ? file_type : file_type.substr(1);
  element = element.substr(0, element.find('*'));
  if (!element.empty() && element.front() == '(')
    element = element.size() >= 3 ? element.substr(2, element.size() - 3) : std::string_view{};
  std::int64_t size = 0;
  std::size_t p = 0;
  while (p < element.size()) {
    if (is_array_letter(element[p])) {
      const ArrayField a = read_array_field(element, p);
      // An array adds bound times its element size, so an unknown element letter contributes
      // nothing.
      size += a.bound * element_size(a.element);
      p = a.next;
    } else {
      size += element_size(element[p]);
      ++p;
    }
  }
  return size;
}

std::int64_t block_count(std::int64_t size, std::int64_t header_size, std::int64_t block_size) {
  // Trailing bytes that do not fill a block are dropped. For example, size 110, header 10 and
  // block 25 give 4 blocks.
  if (block_size <= 0 || size <= header_size) return 0;
  return (size - header_size) / block_size;
}

std::int64_t BlockShape::elements() const {
  std::int64_t n = 0;
  for (const BlockPart& part : parts) n += part.count * element_size(part.letter);
  return n;
}

std::optional<BlockShape> block_shape(std::string_view value_type) {
  if (value_type.empty()) return std::nullopt;
  const char first = value_type.front();
  // A scalar must be exactly one letter of nonzero element size.
  if (element_size(first) > 0 && value_type.size() == 1)
    return BlockShape{BlockShape::Kind::Scalar, {{first, 1, false}}};
  if (is_array_letter(first)) {
    const ArrayField a = read_array_field(value_type, 0);
    // One dimension only: the whole type string is the array field.
    if (a.next != value_type.size() || element_size(a.element) == 0) return std::nullopt;
    return BlockShape{BlockShape::Kind::Array, {{a.element, a.bound, true}}};
  }
  // A structure needs the parentheses plus the S/D marker, so at least three characters.
  if (first == '(' && value_type.size() >= 3 && value_type.back() == ')')
    return BlockShape{BlockShape::Kind::Structure,
                      field_parts(value_type.substr(2, value_type.size() - 3))};
  return std::nullopt;
}

void ElementWriter::integer(std::int32_t value) {
  // Only the low 16 bits are kept, high byte first, so -2 is written as 255 then 254.
  const auto bits = static_cast<std::uint32_t>(value);
  out_.push_back(static_cast<Element>((bits >> 8) & 0xFF));
  out_.push_back(static_cast<Element>(bits & 0xFF));
}

void ElementWriter::character(unsigned char code) {
  out_.push_back(code);
}

void ElementWriter::string(std::string_view text) {
  // Longer text is cut to kStringElements, and shorter text is padded with kSpace to that width.
  const std::size_t n = std::min<std::size_t>(text.size(), kStringElements);
  for (std::size_t i = 0; i < n; ++i) out_.push_back(static_cast<unsigned char>(text[i]));
  out_.insert(out_.end(), kStringElements - n, kSpace);
}

std::optional<std::int32_t> ElementReader::integer() {
  if (remaining() < 2) return std::nullopt;
  // Unsigned arithmetic: a file written by something else may hold any element values.
  const auto high = static_cast<std::uint32_t>(in_[pos_]);
  const auto low = static_cast<std::uint32_t>(in_[pos_ + 1]);
  pos_ += 2;
  auto value = static_cast<std::int32_t>(high * 256u + low);
  // Values above 32768 wrap to negatives, so 255,254 gives 65534 and then -2.
  if (value > 32768) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 65536u);
  return value;
}

std::optional<bool> ElementReader::boolean() {
  const auto value = integer();
  if (!value) return std::nullopt;
  // Only the integer 1 reads as true; every other value is false.
  return *value == 1;
}

std::optional<char> ElementReader::character() {
  if (remaining() < 1) return std::nullopt;
  // Only the element's low 8 bits become the character.
  return static_cast<char>(in_[pos_++] & 0xFF);
}

std::optional<std::string> ElementReader::string() {
  if (remaining() < static_cast<std::size_t>(kStringElements)) return std::nullopt;
  std::string text(kStringElements, ' ');
  for (int i = 0; i < kStringElements; ++i) text[i] = static_cast<char>(in_[pos_ + i] & 0xFF);
  pos_ += kStringElements;
  // The string ends at the first occurrence of this two-element sequence; otherwise all
  // kStringElements characters are kept, padding included.
  const std::size_t micro = text.find("\xC2\xB5");
  if (micro != std::string::npos) text.resize(micro);
  return text;
}

std::string to_bytes(std::span<const Element> elements) {
  std::string bytes;
  bytes.reserve(elements.size() * 4);
  for (Element e : elements) {
    const auto bits = static_cast<std::uint32_t>(e);
    // Lowest byte first, so element 0x0102 becomes bytes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
  }
  return bytes;
}

std::vector<Element> from_bytes(std::string_view bytes) {
  // Bytes beyond the last whole group of four are ignored.
  std::vector<Element> elements(bytes.size() / 4);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    std::uint32_t bits = 0;
    for (int k = 3; k >= 0; --k) bits = (bits << 8) | static_cast<unsigned char>(bytes[i * 4 + k]);
    elements[i] = static_cast<Element>(bits);
  }
  return elements;
}

}  // namespace ormel::files
