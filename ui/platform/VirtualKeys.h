// Qt key codes as the Windows virtual-key codes that the restore keys are written in.
#pragma once

namespace vald {

// Ctrl 17, Alt 18, Shift 16, F1 to F24 112 to 135, letters and digits their
// upper-case ASCII code; every other key 0, which no rule gives a meaning.
int VirtualKey(int qtKey);

}  // namespace vald
