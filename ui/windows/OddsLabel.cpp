/*
 * Turns one question at a time into label text: a working line goes up first, then the runner's
 * tally, worded line by line, replaces it from the event loop.
 */
#include "ui/windows/OddsLabel.h"

#include <QStringList>

#include "frontend/OddsWording.h"
#include "text/OddsTexts.h"

namespace vald {

OddsLabel::OddsLabel(Language language, QWidget* parent)
    : QLabel(parent), language_(language), runner_([this](const OddsTally& tally) { Answered(tally); }, this) {
  setObjectName(QStringLiteral("Odds"));
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void OddsLabel::Ask(const std::optional<OddsQuestion>& question) {
  // Emptied before anything else, so Shown() never pairs an older tally with the new question.
  shown_.reset();
  if (!question) {
    runner_.Cancel();
    setText(QString::fromStdString(OddsTextOf(language_, OddsText::NeedsDigits)));
    return;
  }
  setText(QString::fromStdString(OddsTextOf(language_, OddsText::Working)));
  runner_.Ask(*question);
}

void OddsLabel::Cancel() {
  // Also drops a tally already queued, whose question number no longer matches the runner's count.
  runner_.Cancel();
  shown_.reset();
  clear();
}

void OddsLabel::Answered(const OddsTally& tally) {
  shown_ = tally;
  QStringList lines;
  for (const std::string& line : OddsWording(language_, tally)) lines << QString::fromStdString(line);
  setText(lines.join(QLatin1Char('\n')));
}

}  // namespace vald
