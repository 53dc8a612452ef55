// The strict text-to-integer conversion of the digit boxes.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vald {

// The rule of ParseStrictInt (text/StrictInt.h) on the box's text.
std::optional<int32_t> StrToInt(const QString& text);

}  // namespace vald
