// Qt key codes as the Windows virtual-key codes that the restore keys are written in.
#pragma once

class QKeyEvent;

namespace vald {

// Ctrl, Alt and Shift, and F1 to F24, as core/VirtualKeyCodes.h numbers them;
// letters and digits their upper-case ASCII code; every other key 0, which no
// rule gives a meaning.
int VirtualKey(int qtKey);

// The key of a key press. On Linux desktops Ctrl+Alt+F1 to F12 switch consoles:
// the keyboard map turns those F keys into console-switch keys (XF86Switch_VT_1
// to 12), which most desktops keep for themselves. One that still reaches the
// window counts as the F key it came from.
int VirtualKey(const QKeyEvent& event);

}  // namespace vald
