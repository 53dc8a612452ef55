#include "ui/platform/VirtualKeys.h"

#include <QKeyEvent>
#include <Qt>

#include "core/VirtualKeyCodes.h"

namespace vald {

namespace {

// The keysyms XF86Switch_VT_1 to XF86Switch_VT_12, as the X and Wayland keyboard
// maps give them, which Qt reports as the key's native virtual key.
constexpr quint32 kSwitchVt1 = 0x1008FE01;
constexpr quint32 kSwitchVt12 = 0x1008FE0C;

}  // namespace

int VirtualKey(int qtKey) {
  if (qtKey == Qt::Key_Shift) return kKeyShift;
  if (qtKey == Qt::Key_Control) return kKeyControl;
  if (qtKey == Qt::Key_Alt) return kKeyAlt;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  return 0;
}

int VirtualKey(const QKeyEvent& event) {
  const quint32 keysym = event.nativeVirtualKey();
  if (keysym >= kSwitchVt1 && keysym <= kSwitchVt12) return kKeyF1 + static_cast<int>(keysym - kSwitchVt1);
  return VirtualKey(event.key());
}

}  // namespace vald
