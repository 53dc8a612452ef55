// The one conversion from the Big5 code page to UTF-8 (iconv: glibc, or musl under emscripten).
#pragma once

#include <string>
#include <string_view>

namespace vald {

// ASCII passes unchanged. Throws std::runtime_error on bytes that are not Big5:
// every text of the program is fixed, so that is a build fault, not a user error.
std::string Big5ToUtf8(std::string_view big5);

}  // namespace vald
