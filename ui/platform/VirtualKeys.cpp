#include "ui/platform/VirtualKeys.h"

#include <Qt>

namespace vald {

int VirtualKey(int qtKey) {
  if (qtKey == Qt::Key_Shift) return 16;
  if (qtKey == Qt::Key_Control) return 17;
  if (qtKey == Qt::Key_Alt) return 18;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  return 0;
}

}  // namespace vald
