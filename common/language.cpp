/*
 * Maps a language code to a Language: "An" gives English, "Ar" Arabic, and anything else French.
 */
#include "common/language.h"

namespace tesmir {

Language language_from_code(std::string_view code) {
  if (code == "An") return Language::English;
  if (code == "Ar") return Language::Arabic;
  return Language::French;
}

}  // namespace tesmir
