// Where and how the desktop keeps the champions: one file in the user's state
// folder, replaced whole on every write, and set aside, never lost, when its text
// does not read back.
#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <optional>
#include <string>

namespace vald {

// $XDG_STATE_HOME/valdrim/champions when XDG_STATE_HOME is an absolute path,
// else $HOME/.local/state/valdrim/champions; empty when HOME is not absolute
// either, so that nothing is kept rather than kept somewhere unexpected.
QString KeptChampionsPath(const QProcessEnvironment& environment);

// The file's whole text; nothing when there is no file at `path`. What cannot be
// read as a file, or is far bigger than any kept list, reads as an empty text,
// which is no list either.
std::optional<std::string> ReadKeptText(const QString& path);

// Writes the whole text to `path` through a new file renamed over the old one,
// creating missing folders (for the owner alone). Returns whether it worked; when
// it did not, the file there before is still there, untouched.
bool WriteKeptText(const QString& path, const std::string& text);

// Renames the file to "<name>.damaged-<yyyyMMddTHHmmss of now>" (with "-2",
// "-3"... when that name is taken) and returns the new name; empty when it cannot.
QString SetKeptFileAside(const QString& path, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace vald
