#include "ui/platform/WindowNote.h"

#include <QToolTip>

namespace vald {
namespace {

// Clear of the window's edges and of the controls' lines the note lies over.
constexpr int kEdge = 4;

}  // namespace

WindowNote::WindowNote(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Note"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  // A click passes through to the control below: the note only tells.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kShownMs);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void WindowNote::Show(const QString& text) {
  Place(text);
  hideTimer_.start();
}

void WindowNote::ShowUntilHidden(const QString& text) {
  Place(text);
  hideTimer_.stop();
}

void WindowNote::Place(const QString& text) {
  setText(text);
  // As wide as its longest line, so that a code stays on one line; wrapped only
  // where the window is narrower.
  int longest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) longest = qMax(longest, fontMetrics().horizontalAdvance(line));
  const int most = parentWidget()->width() - 2 * kEdge;
  // A few pixels to spare, against rounding in the wrap's own measure.
  const int width = qMin(longest + 2 * (margin() + frameWidth()) + kEdge, most);
  const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
  setGeometry((parentWidget()->width() - width) / 2, kEdge, width, height);
  raise();
  show();
}

}  // namespace vald
