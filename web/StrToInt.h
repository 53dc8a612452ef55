// The digit boxes' strict text-to-integer conversion (text/StrictInt.h) on the
// page's UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vald {

std::optional<int32_t> StrToInt(std::string_view text);

}  // namespace vald
