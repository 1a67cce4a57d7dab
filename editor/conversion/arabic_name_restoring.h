#pragma once
// After an Arabic text went through French for indentation, its identifiers come back from the
// Latin alphabet, which has no room for و and ي (they return as ه). The user's own spelling is
// given back by position: the k-th identifier of the indented text takes the k-th identifier of
// the text that was sent.

#include <optional>
#include <string>
#include <string_view>

namespace tesmir::conversion {

// `indented` with its identifiers replaced by those of `sent` (both texts with lines joined by
// "\n"); nothing when the identifiers of the two texts cannot be matched one to one.
std::optional<std::string> restore_arabic_names(std::string_view sent, std::string_view indented);

}  // namespace tesmir::conversion
