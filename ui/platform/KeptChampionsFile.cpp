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

// Renames the file to a name beside it that nothing has yet; empty when it cannot.
QString SetAside(const QString& path, const QDateTime& now) {
  const QString stem = path + ".damaged-" + now.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
  for (int n = 1; n <= 1000; ++n) {
    const QString candidate = n == 1 ? stem : stem + '-' + QString::number(n);
    const QFileInfo taken(candidate);
    if (taken.exists() || taken.isSymLink()) continue;
    return QFile::rename(path, candidate) ? candidate : QString();
  }
  return {};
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

bool SaveKeptChampions(const QString& path, const KeptChampions& champions) {
  if (path.isEmpty() || !MakeFolders(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string text = champions.Text();
  file.write(text.data(), static_cast<qint64>(text.size()));
  // A failed write is remembered: commit then drops the new file and keeps the old.
  return file.commit();
}

LoadedChampions LoadKeptChampions(const QString& path, const std::function<bool(std::string_view)>& validCode,
                                  const QDateTime& now) {
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return {};
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray text = file.read(kMostBytes + 1);
    file.close();
    if (text.size() <= kMostBytes) {
      std::optional<KeptChampions> champions =
          KeptChampions::Parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), validCode);
      if (champions) return {std::move(*champions), {}};
    }
  }
  return {{}, SetAside(path, now)};
}

}  // namespace vald
