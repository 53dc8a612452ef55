// Where a second window goes so that it hides nothing of the first: beside it,
// right or else left, when the screen has room; otherwise lower and further right
// by a title bar's height, so that both title bars show.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vald {

// first: the first window's frame; second: the second's frame size; available:
// the screen's free area. Returns the second frame's top-left corner.
QPoint PlaceBeside(const QRect& first, const QSize& second, const QRect& available, int titleBarHeight);

}  // namespace vald
