/*
 * Passes the name to to_arabic with AsIs, so lower-case letters are dropped.
 */
#include "common/arabic_name.h"

#include "common/transliteration.h"

namespace tesmir {

std::string arabic_name(std::string_view latin) {
  return to_arabic(latin, LatinCase::AsIs);
}

}  // namespace tesmir
