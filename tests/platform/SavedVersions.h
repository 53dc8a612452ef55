// The lists the crash test's saver writes one after another, so that the test can
// tell which of them a file holds and whether it holds all of it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "frontend/KeptChampions.h"

namespace vald::test {

// Champion i's code grows with i, and so does each next version's text.
inline std::string SavedCode(int i) { return "C" + std::to_string(i) + std::string(i % 50, 'X'); }

inline bool SavedCodeValid(std::string_view code) {
  return code.size() >= 2 && code[0] == 'C' && code.find_first_not_of("0123456789X", 1) == std::string_view::npos;
}

// Version n: champions 1 to n, won at 1 to n ms, of which the last ten are kept.
inline KeptChampions SavedVersion(int n) {
  KeptChampions champions;
  for (int i = std::max(1, n - 9); i <= n; ++i) champions.Add({SavedCode(i), i});
  return champions;
}

}  // namespace vald::test
