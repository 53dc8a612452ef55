/*
 * Turns one fighter's stats into the texts and bar sizes its rows show.
 */
#include "frontend/StatRows.h"

#include <algorithm>

namespace vald {

StatRowsShown ShownStatRows(const TFighter& f, const Texts& texts) {
  StatRowsShown shown;
  shown.values[kClass] = texts.ClassName(f.Class);
  for (int row = kLevel; row < kStatRows; ++row) shown.values[row] = std::to_string(f[row]);
  for (int row = kFirstBarRow; row < kStatRows; ++row) {
    shown.barMaxima[row] = BarMaximum(f, row);
    // A value of -5 against 50 gives -15, raised here to 0.
    shown.barWidths[row] = std::max(0, BarWidth(f[row], shown.barMaxima[row]));
  }
  return shown;
}

}  // namespace vald
