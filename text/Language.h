#pragma once

#include <cstdint>

namespace vald {

// The row of every text table: 0 English, 1 Chinese.
enum class Language : uint8_t { English = 0, Chinese = 1 };

}  // namespace vald
