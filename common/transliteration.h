#pragma once
// Identifiers between the Latin and the Arabic alphabets: position p of one alphabet stands for
// position p of the other. Both directions (and the executer's display of names) use these two.

#include <string>
#include <string_view>

namespace tesmir {

inline constexpr std::size_t kAlphabetSize = 38;

// "ABCDEFGHIJKLMNOPQRSTUVWXYZZZ0123456789": two more Z stand for the last two Arabic letters.
std::string_view latin_alphabet();
// The 28 Arabic letters, then the digits 0 to 9.
std::u32string_view arabic_alphabet();

enum class LatinCase { AsIs, Capitals };

// Each character found in the Latin alphabet becomes the Arabic character at the position of
// its first occurrence; any other character is dropped. With Capitals, a..z are first taken as
// A..Z (a word of a Latin text being converted); AsIs is the executer's display of a name.
std::string to_arabic(std::string_view latin_word, LatinCase letter_case = LatinCase::Capitals);

// The usual spelling variants of Arabic letters brought to the alphabet's letters: hamza forms
// to alef, teh marbuta to heh, alef maksura and yeh with hamza to yeh, waw with hamza to waw;
// tatweel and the short vowel marks dropped; Arabic-Indic digits to 0..9. Other text unchanged.
std::string fold_arabic_spelling(std::string_view arabic_word);

// A word of an Arabic text after folding: each character of the Arabic alphabet becomes the
// Latin character at the same position, "_" stays, anything else becomes "&".
std::string to_latin(std::string_view arabic_word);

}  // namespace tesmir
