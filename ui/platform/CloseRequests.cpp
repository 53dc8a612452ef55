#include "ui/platform/CloseRequests.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace vald {

// Qt hands every event of the window system to this handler before it processes
// it; only here does a close request still exist while a modal window blocks its
// window. QWindow::close() is the one delivery that a modal block lets through.
class CloseRequestsThroughModalBoxes::Handler final : public QWindowSystemEventHandler {
 public:
  explicit Handler(QWidget& window) : window_(window) {}

  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close && QGuiApplication::modalWindow() != nullptr) {
      auto* request = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
      QWindow* target = request->window.data();
      if (target != nullptr && target == window_.windowHandle()) {
        request->eventAccepted = target->close();
        return true;
      }
    }
    return QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  QWidget& window_;
};

CloseRequestsThroughModalBoxes::CloseRequestsThroughModalBoxes(QWidget& window)
    : handler_(std::make_unique<Handler>(window)) {
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(handler_.get());
}

CloseRequestsThroughModalBoxes::~CloseRequestsThroughModalBoxes() {
  QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(handler_.get());
}

}  // namespace vald
