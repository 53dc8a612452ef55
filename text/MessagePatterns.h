// The fixed patterns of status lines and message boxes: "%d" a signed decimal
// integer, "%s" a table text inserted unchanged.
#pragma once

#include <cstdio>
#include <type_traits>
#include <string>

namespace vald {

inline constexpr char kPatternCure[] = "%d %s %s, %s-%d %s+%d";
inline constexpr char kPatternCureFailed[] = "%d %s %s";
inline constexpr char kPatternMaxHit[] = "%d %s %d, %s-%d";
inline constexpr char kPatternMiss[] = "%d %s %s!";
inline constexpr char kPatternSpell[] = "%d %s %s %s %d, %s-%d %s-%d";
inline constexpr char kPatternHit[] = "%d %s %d, %s-%d";
inline constexpr char kPatternWinner[] = "%s -= %d =- ";
inline constexpr char kPatternLevelUp[] = "-= %d =- %s";

// printf-style formatting; "%s" arguments are passed as std::string.
template <typename... Args>
std::string Format(const char* pattern, const Args&... args) {
  auto pass = [](const auto& a) {
    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::string>) {
      return a.c_str();
    } else {
      return a;
    }
  };
  const int size = std::snprintf(nullptr, 0, pattern, pass(args)...);
  std::string out(static_cast<size_t>(size), '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, pass(args)...);
  return out;
}

}  // namespace vald
