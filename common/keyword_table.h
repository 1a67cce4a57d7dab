#pragma once
// The keywords of the language in its three versions, one row per keyword.

#include <span>
#include <string_view>

namespace tesmir {

// The keyword versions of an algorithm's text.
enum class KeywordVersion { French, English, Arabic };

struct KeywordRow {
  std::string_view french;   // the executer's own keyword
  std::string_view english;  // ":" where French has UN, UNE, DES
  std::string_view arabic;   // UTF-8; ":" as in English
  constexpr std::string_view in(KeywordVersion v) const {
    return v == KeywordVersion::French ? french : v == KeywordVersion::English ? english : arabic;
  }
};

inline constexpr std::size_t kKeywordRowCount = 133;

// The 133 rows in their fixed order: the French column ascends in byte order (the underscore
// after the capitals), so it can be searched by halves; the other columns have duplicates.
std::span<const KeywordRow, kKeywordRowCount> keyword_rows();

}  // namespace tesmir
