#include "ui/windows/PlaceBeside.h"

#include <algorithm>

namespace vald {
namespace {

constexpr int kGap = 8;

}  // namespace

QPoint PlaceBeside(const QRect& first, const QSize& second, const QRect& available, int titleBarHeight) {
  const int top = std::clamp(first.top(), available.top(), std::max(available.top(), available.bottom() + 1 - second.height()));
  if (first.right() + kGap + second.width() <= available.right() + 1) return {first.right() + 1 + kGap, top};
  if (first.left() - kGap - second.width() >= available.left()) return {first.left() - kGap - second.width(), top};
  // Down and to the right, as far as the screen lets it go; the first window's
  // title bar stays above this one.
  const int step = std::max(titleBarHeight, 1) + kGap;
  const int left = std::min(first.left() + step, std::max(available.left(), available.right() + 1 - second.width()));
  return {std::max(left, available.left()), first.top() + step};
}

}  // namespace vald
