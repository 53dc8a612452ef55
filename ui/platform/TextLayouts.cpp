/*
 * Keeps shaped one-line texts per window. Of finds or makes the store as a direct child of the
 * window, and OneLine looks a text and font up there before laying them out. Layouts go out as
 * shared pointers, so one that the cache drops lives on while a caller holds it.
 */
#include "ui/platform/TextLayouts.h"

#include <QWidget>

namespace vald {

namespace {

// The width QPainter::drawText gives a line that is not to wrap.
constexpr qreal kUnboundedLine = 0x01000000;

}  // namespace

TextLayouts::TextLayouts(QObject* window) : QObject(window) {}

TextLayouts& TextLayouts::Of(QWidget* window) {
  auto* layouts = window->findChild<TextLayouts*>(QString(), Qt::FindDirectChildrenOnly);
  return layouts != nullptr ? *layouts : *new TextLayouts(window);
}

std::shared_ptr<const QTextLayout> TextLayouts::OneLine(const QString& text, const QFont& font) {
  Key key{text, font};
  if (const auto* kept = kept_.object(key)) return *kept;
  auto layout = std::make_shared<QTextLayout>(text, font);
  // QPainter::drawText lays a line out in the same way.
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  if (line.isValid()) {
    line.setLineWidth(kUnboundedLine);
    line.setPosition(QPointF(0, 0));
  }
  layout->endLayout();
  std::shared_ptr<const QTextLayout> shared = std::move(layout);
  // The cache owns this heap-made pointer and counts it as cost 1, so its limit is a number of
  // layouts.
  kept_.insert(std::move(key), new std::shared_ptr<const QTextLayout>(shared));
  return shared;
}

}  // namespace vald
