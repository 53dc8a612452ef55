// Where and how the desktop keeps the champions: one file in the user's state
// folder, replaced whole on every save, and set aside, never lost, when it
// cannot be read back.
#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <string_view>

#include "frontend/KeptChampions.h"

namespace vald {

// $XDG_STATE_HOME/valdrim/champions when XDG_STATE_HOME is an absolute path,
// else $HOME/.local/state/valdrim/champions; empty when HOME is not absolute
// either, so that nothing is kept rather than kept somewhere unexpected.
QString KeptChampionsPath(const QProcessEnvironment& environment);

// Writes the list's whole text to `path` through a new file renamed over the old
// one, creating missing folders (for the owner alone). Returns whether it
// worked; when it did not, the file there before is still there, untouched.
bool SaveKeptChampions(const QString& path, const KeptChampions& champions);

struct LoadedChampions {
  KeptChampions champions;
  // Where a file that did not read as a whole list was moved to, beside it; empty
  // when nothing was set aside.
  QString setAsidePath;
};

// The list kept at `path`: empty when there is no file. A file that is unreadable,
// damaged, cut off or of another version is renamed to
// "<name>.damaged-<yyyyMMddTHHmmss of now>" (with "-2", "-3"... when that name is
// taken) and the list starts empty.
LoadedChampions LoadKeptChampions(const QString& path, const std::function<bool(std::string_view)>& validCode,
                                  const QDateTime& now = QDateTime::currentDateTime());

}  // namespace vald
