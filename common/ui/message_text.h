#pragma once
// How a message text is spread over the three lines of the message window. No Qt here: the
// console frontend prints the same lines.

#include <array>
#include <string_view>

namespace tesmir {

// The part before the first carriage return, then the rest split at its first "$". Without a
// carriage return the whole text is the first line.
struct MessageLines {
  std::string_view first, second, third;
  std::array<std::string_view, 3> lines() const { return {first, second, third}; }
};

constexpr MessageLines split_message(std::string_view text) {
  MessageLines m;
  const size_t cr = text.find('\r');
  if (cr == std::string_view::npos) {
    m.first = text;
    return m;
  }
  m.first = text.substr(0, cr);
  std::string_view rest = text.substr(cr + 1);
  const size_t dollar = rest.find('$');
  if (dollar == std::string_view::npos) {
    m.second = rest;
  } else {
    m.second = rest.substr(0, dollar);
    m.third = rest.substr(dollar + 1);
  }
  return m;
}

}  // namespace tesmir
