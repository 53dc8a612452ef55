/*
 * Builds the one-line name of a kept champion by putting its winning time, shown in local time to
 * the minute, into the game's label text.
 */
#include "ui/windows/KeptLabel.h"

#include <QDateTime>

#include "frontend/KeptEntryLabel.h"

namespace vald {

QString KeptLabel(const Session& session, size_t index, const Champion& champion) {
  const QString when = QDateTime::fromMSecsSinceEpoch(session.Kept().Entries()[index].wonAtMs)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  return QString::fromStdString(KeptEntryLabel(session.game(), champion.fighter)).arg(when);
}

}  // namespace vald
