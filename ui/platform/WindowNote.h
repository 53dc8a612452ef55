// A note over the top of a window, in the colours of a tooltip: it tells the
// player what just happened (a code copied, a replay ended) without a box, so
// that whatever runs in the window goes on. It hides after a few seconds, or
// stays until it is hidden.
#pragma once

#include <QLabel>
#include <QTimer>

namespace vald {

class WindowNote : public QLabel {
 public:
  // How long a note stays unless asked to stay.
  static constexpr int kShownMs = 5000;

  // Hidden until shown; centred at the top of the parent's client area.
  explicit WindowNote(QWidget* parent);

  // Shows the text, above every other control, for kShownMs or until hidden.
  void Show(const QString& text);
  // Shows the text until the note is hidden or shown again.
  void ShowUntilHidden(const QString& text);

 private:
  void Place(const QString& text);

  QTimer hideTimer_;
};

}  // namespace vald
