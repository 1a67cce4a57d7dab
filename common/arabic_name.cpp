#include "common/arabic_name.h"

#include <array>

namespace tesmir {

namespace {
// The 26 Arabic letters that A..Z stand for, in order.
constexpr std::array<std::string_view, 26> kLetters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ",
                                                       "ر", "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع",
                                                       "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه"};
}  // namespace

std::string arabic_name(std::string_view latin) {
  std::string out;
  out.reserve(latin.size() * 2);
  for (char c : latin) {
    if (c >= 'A' && c <= 'Z')
      out += kLetters[c - 'A'];
    else if (c >= '0' && c <= '9')
      out += c;
  }
  return out;
}

}  // namespace tesmir
