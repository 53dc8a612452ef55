// The window system's request to close a window (its close button, the task bar,
// the end of the session) reaches that window also while a modal box or dialog
// blocks it, where Qt would drop it.
#pragma once

#include <memory>

class QWidget;

namespace vald {

// While it lives, close requests for `window` are delivered as QWidget::close()
// would deliver them, modal box or not; every other request goes its usual way.
// One at a time.
class CloseRequestsThroughModalBoxes {
 public:
  explicit CloseRequestsThroughModalBoxes(QWidget& window);
  ~CloseRequestsThroughModalBoxes();
  CloseRequestsThroughModalBoxes(const CloseRequestsThroughModalBoxes&) = delete;
  CloseRequestsThroughModalBoxes& operator=(const CloseRequestsThroughModalBoxes&) = delete;

 private:
  class Handler;
  std::unique_ptr<Handler> handler_;
};

}  // namespace vald
