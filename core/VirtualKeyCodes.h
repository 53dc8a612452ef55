// The Windows virtual-key codes that the restore keys are written in, as every
// front end hands keys to the rules. The web build reads this file for the
// page's codes (web/CMakeLists.txt): keep each code on a line of its own.
#pragma once

namespace vald {

inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
// F2 to F24 follow F1 one by one.
inline constexpr int kKeyF1 = 112;

}  // namespace vald
