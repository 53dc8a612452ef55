// Colours shared by every picture.
#pragma once

#include <QColor>

namespace vald::art {

// The silhouette line around every figure.
constexpr QRgb kOutline = qRgb(40, 30, 44);
// White that must stay visible: pure white is see-through.
constexpr QRgb kOffWhite = qRgb(250, 250, 250);
// The pages of the books the flame spirit and the Wizard read.
constexpr QRgb kPage = qRgb(248, 244, 228);

}  // namespace vald::art
