/*
 * Runs Qt's pending events from inside a handler that has not returned yet.
 */
#include "ui/platform/ProcessMessages.h"

#include <QCoreApplication>

namespace vald {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace vald
