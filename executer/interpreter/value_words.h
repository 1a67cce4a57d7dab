#pragma once
// The words for boolean and absent values, written by ECRIRE, the trace and the drawings.

#include "common/language.h"

namespace ormel::words {

inline constexpr tesmir::Text3 kTrue{"Vrai", "True", "صواب"};
inline constexpr tesmir::Text3 kFalse{"Faux", "False", "خطأ"};
inline constexpr tesmir::Text3 kNoValue{"Neant", "Nil", "لا شيء"};

}  // namespace ormel::words
