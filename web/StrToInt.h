// Strict text-to-integer conversion, as the old platform's StrToInt: leading
// blanks, a sign, decimal or hexadecimal ("$", "x", "0x") digits, and nothing
// else; the whole 32-bit range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vald {

std::optional<int32_t> StrToInt(std::string_view text);

}  // namespace vald
