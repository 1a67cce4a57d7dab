/*
 * Both lookups read one spelling array expanded from ORMEL_OP_LIST in enum order, so a code's
 * numeric value is its index there.
 */
#include "executer/compiler/op_code.h"

#include <array>

namespace ormel {

namespace {

// The size leaves out Unknown, the one enumerator not in the list.
constexpr std::array<std::string_view, kOpCodeCount - 1> kSpellings = {
#define ORMEL_OP_SPELLING(name, spelling) spelling,
    ORMEL_OP_LIST(ORMEL_OP_SPELLING)
#undef ORMEL_OP_SPELLING
};

}  // namespace

OpCode op_code_of(std::string_view spelling) {
  for (std::size_t i = 0; i < kSpellings.size(); ++i)
    if (kSpellings[i] == spelling) return static_cast<OpCode>(i);
  return OpCode::Unknown;
}

std::string_view op_code_text(OpCode code) {
  const auto i = static_cast<std::size_t>(code);
  return i < kSpellings.size() ? kSpellings[i] : std::string_view();
}

}  // namespace ormel
