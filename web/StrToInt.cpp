#include "web/StrToInt.h"

#include "text/StrictInt.h"

namespace vald {

std::optional<int32_t> StrToInt(std::string_view text) {
  // Text arrives as UTF-8: every byte of a character outside ASCII is above 127, so no digit.
  return ParseStrictInt(text.size(), [&](std::size_t i) { return static_cast<unsigned char>(text[i]); });
}

}  // namespace vald
