#pragma once
// The run-time memory budget by default: live bytes of zones, boxes, texts and objects.

#include <cstdint>

namespace ormel {

inline constexpr std::uint64_t kDefaultMemoryBudget = 512ull << 20;

}  // namespace ormel
