// A place of the shared layout table as a Qt rectangle.
#pragma once

#include <QRect>

#include "frontend/Layout.h"

namespace vald {

inline QRect Placed(const layout::Place& place) { return {place.left, place.top, place.width, place.height}; }

}  // namespace vald
