// The strict text-to-integer conversion of the digit boxes.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vald {

// Optional leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x"; nothing may follow the digits. Decimal values must
// fit in 32 signed bits; hexadecimal ones in 32 bits, read as two's complement.
// Anything else fails: so a one-character text converts only when it is "0" to "9".
std::optional<int32_t> StrToInt(const QString& text);

}  // namespace vald
