#include "ui/platform/KeptChampionsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vald {
namespace {

// Far more than ten entries take: a bigger file is no kept list and is not read whole.
constexpr qint64 kMostBytes = 64 * 1024;

// Missing folders are the owner's alone, as the XDG rules ask of the state folder.
bool MakeFolders(const QString& folder) {
  const QFileInfo info(folder);
  if (info.isDir()) return true;
  const QString parent = info.absolutePath();
  if (info.exists() || parent == folder || !MakeFolders(parent)) return false;
  // Another program may make it meanwhile.
  return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}

}  // namespace

QString KeptChampionsPath(const QProcessEnvironment& environment) {
  QString stateHome = environment.value(QStringLiteral("XDG_STATE_HOME"));
  if (!QDir::isAbsolutePath(stateHome)) {
    const QString home = environment.value(QStringLiteral("HOME"));
    if (!QDir::isAbsolutePath(home)) return {};
    stateHome = home + QStringLiteral("/.local/state");
  }
  return QDir::cleanPath(stateHome + QStringLiteral("/valdrim/champions"));
}

std::optional<std::string> ReadKeptText(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::string();
  const QByteArray text = file.read(kMostBytes + 1);
  if (text.size() > kMostBytes) return std::string();
  return text.toStdString();
}

bool WriteKeptText(const QString& path, const std::string& text) {
  if (path.isEmpty() || !MakeFolders(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.data(), static_cast<qint64>(text.size()));
  // A failed write is remembered: commit then drops the new file and keeps the old.
  return file.commit();
}

QString SetKeptFileAside(const QString& path, const QDateTime& now) {
  const QString stem = path + ".damaged-" + now.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
  for (int n = 1; n <= 1000; ++n) {
    const QString candidate = n == 1 ? stem : stem + '-' + QString::number(n);
    const QFileInfo taken(candidate);
    if (taken.exists() || taken.isSymLink()) continue;
    return QFile::rename(path, candidate) ? candidate : QString();
  }
  return {};
}

}  // namespace vald
