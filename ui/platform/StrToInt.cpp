/*
 * Hands a box's text to the strict parser one UTF-16 unit at a time, without a converted copy.
 */
#include "ui/platform/StrToInt.h"

#include "text/StrictInt.h"

namespace vald {

std::optional<int32_t> StrToInt(const QString& text) {
  return ParseStrictInt(static_cast<std::size_t>(text.size()),
                        [&](std::size_t i) { return text[static_cast<qsizetype>(i)].unicode(); });
}

}  // namespace vald
