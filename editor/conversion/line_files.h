#pragma once
// File-to-file work of the converters: the input is read line by line and the output replaced
// whole, with CR LF line ends.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmir::conversion {

// Calls `transform` for each input line (its end removed; a UTF-8 byte order mark before the
// first line is dropped); every string it appends to `out_lines` becomes one output line.
// Throws ConversionFileError; the input is opened before the output is touched.
void transform_lines(const std::string& input, const std::string& output,
                     const std::function<void(std::string_view line,
                                              std::vector<std::string>& out_lines)>& transform);

// The same over a text held in memory; returns the output text.
std::string transform_text(
    std::string_view text,
    const std::function<void(std::string_view line, std::vector<std::string>& out_lines)>&
        transform);

}  // namespace tesmir::conversion
