// The font of both windows.
#pragma once

#include <QFont>

namespace vald {

// "Times New Roman" at 12 pixels. Where it is missing, Liberation Serif (same
// metrics) draws Latin text and AR PL UMing TW the Traditional Chinese.
QFont WindowFont();

}  // namespace vald
