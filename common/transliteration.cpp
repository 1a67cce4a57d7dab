/*
 * Converts identifiers between the Latin and the Arabic alphabets by position in two parallel
 * 38-entry tables. to_latin first runs fold_arabic_spelling, so each variant letter maps like its
 * base letter. to_arabic works on the Latin word byte by byte and writes UTF-8.
 */
#include "common/transliteration.h"

#include <array>
#include <optional>

#include "common/utf8.h"

namespace tesmir {

namespace {

// Z appears three times and find() returns the first, so a Latin Z always becomes the 26th Arabic
// letter; the last two Arabic letters come back to Latin as Z and cannot return to themselves.
constexpr std::string_view kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZZZ0123456789";
constexpr std::u32string_view kArabic = U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي0123456789";
static_assert(kLatin.size() == kAlphabetSize && kArabic.size() == kAlphabetSize);

// Zero as a fold result means the character is left out, so a NUL in the input is dropped as well.
constexpr char32_t kDropped = 0;

struct Fold {
  char32_t from;
  char32_t to;  // kDropped: the character is left out
};

constexpr std::array<Fold, 10> kFolds = {{
    {U'أ', U'ا'},
    {U'إ', U'ا'},
    {U'آ', U'ا'},
    {U'ٱ', U'ا'},
    {U'ء', U'ا'},
    {U'ة', U'ه'},
    {U'ى', U'ي'},
    {U'ؤ', U'و'},
    {U'ئ', U'ي'},
    {U'ـ', kDropped},  // tatweel
}};

// Short vowel marks, tanwin, shadda and sukun.
constexpr char32_t kFirstMark = 0x064B, kLastMark = 0x0652;
constexpr char32_t kArabicIndicZero = 0x0660, kExtendedIndicZero = 0x06F0;

// The table is checked first, then the marks U+064B..U+0652 are dropped, then both Arabic-Indic
// digit ranges become ASCII digits; for example, U+0663 gives '3'.
char32_t fold(char32_t c) {
  for (const Fold& f : kFolds)
    if (f.from == c) return f.to;
  if (c >= kFirstMark && c <= kLastMark) return kDropped;
  if (c >= kArabicIndicZero && c <= kArabicIndicZero + 9) return U'0' + (c - kArabicIndicZero);
  if (c >= kExtendedIndicZero && c <= kExtendedIndicZero + 9)
    return U'0' + (c - kExtendedIndicZero);
  return c;
}

}  // namespace

std::string_view latin_alphabet() {
  return kLatin;
}
std::u32string_view arabic_alphabet() {
  return kArabic;
}

std::string to_arabic(std::string_view latin_word, LatinCase letter_case) {
  std::string out;
  // Each Arabic letter takes two UTF-8 bytes, hence the doubled reserve.
  out.reserve(latin_word.size() * 2);
  for (char c : latin_word) {
    // Subtracting 32 turns ASCII a..z into A..Z; with AsIs a lower-case letter is not in kLatin
    // and is dropped.
    if (letter_case == LatinCase::Capitals && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    const std::size_t pos = kLatin.find(c);
    if (pos != std::string_view::npos) append_utf8(out, kArabic[pos]);
  }
  return out;
}

std::string fold_arabic_spelling(std::string_view arabic_word) {
  std::string out;
  out.reserve(arabic_word.size());
  for (std::size_t i = 0; i < arabic_word.size();) {
    const Utf8Char ch = utf8_char_at(arabic_word, i);
    // An invalid sequence comes back as 0xFFFD with size one and is copied as the raw byte; a real
    // U+FFFD also takes this branch and is copied whole.
    if (ch.code == 0xFFFD) {
      out.append(arabic_word.substr(i, ch.size));  // keep stray bytes as they are
    } else if (const char32_t folded = fold(ch.code); folded != kDropped) {
      append_utf8(out, folded);
    }
    i += ch.size;
  }
  return out;
}

std::string to_latin(std::string_view arabic_word) {
  const std::string folded = fold_arabic_spelling(arabic_word);
  std::string out;
  out.reserve(folded.size());
  for (std::size_t i = 0; i < folded.size();) {
    const Utf8Char ch = utf8_char_at(folded, i);
    i += ch.size;
    // The underscore belongs to neither alphabet but is kept.
    if (ch.code == U'_') {
      out += '_';
      continue;
    }
    const std::size_t pos = kArabic.find(ch.code);
    // Any character outside the Arabic alphabet, such as an ASCII letter or a stray byte, becomes
    // a single '&'; folded digits map to '0'..'9'.
    out += pos == std::u32string_view::npos ? '&' : kLatin[pos];
  }
  return out;
}

}  // namespace tesmir
