// The strict text-to-integer conversion of the digit boxes, on any sequence of
// character codes: the desktop reads a QString, the web page UTF-8 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vald {

// Optional leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x"; nothing may follow the digits. Decimal values must
// fit in 32 signed bits; hexadecimal ones in 32 bits, read as two's complement.
// Anything else fails: so a one-character text converts only when it is "0" to "9".
// `unitAt(i)` gives the code of character i of `n`; a code outside ASCII is no digit.
template <typename UnitAt>
std::optional<int32_t> ParseStrictInt(std::size_t n, UnitAt unitAt) {
  auto digitValue = [](char32_t u, int base) {
    int value = 99;
    if (u >= U'0' && u <= U'9') value = static_cast<int>(u - U'0');
    if (u >= U'a' && u <= U'f') value = static_cast<int>(u - U'a') + 10;
    if (u >= U'A' && u <= U'F') value = static_cast<int>(u - U'A') + 10;
    return value < base ? value : -1;
  };
  auto at = [&](std::size_t i) { return static_cast<char32_t>(unitAt(i)); };

  std::size_t i = 0;
  while (i < n && at(i) == U' ') ++i;

  bool negative = false;
  if (i < n && (at(i) == U'+' || at(i) == U'-')) negative = at(i++) == U'-';

  int base = 10;
  if (i < n && at(i) == U'$') {
    base = 16;
    ++i;
  } else if (i < n && (at(i) == U'x' || at(i) == U'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && at(i) == U'0' && (at(i + 1) == U'x' || at(i + 1) == U'X')) {
    base = 16;
    i += 2;
  }

  // Decimal may reach 2^31 for "-2147483648"; hexadecimal may fill all 32 bits.
  const uint64_t limit = base == 16 ? 0xFFFF'FFFFu : (negative ? 0x8000'0000u : 0x7FFF'FFFFu);
  uint64_t magnitude = 0;
  const std::size_t firstDigit = i;
  for (; i < n; ++i) {
    const int digit = digitValue(at(i), base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > limit) return std::nullopt;
  }
  if (i == firstDigit) return std::nullopt;

  const auto bits = static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(negative ? 0u - bits : bits);
}

}  // namespace vald
