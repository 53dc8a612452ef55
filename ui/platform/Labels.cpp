#include "ui/platform/Labels.h"

#include <QPainter>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>

#include "ui/platform/TextLayouts.h"

namespace vald {

namespace {

constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Line breaks, tabs and other control characters, which QPainter::drawText
// treats in its own ways.
bool IsOneLine(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  });
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
  // Texts are shown as they are, never read as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(kAlignment);
}

bool Label::LaidOut() {
  ensurePolished();
  const bool plain = alignment() == kAlignment && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
                     contentsMargins().isNull() && !wordWrap() && textFormat() == Qt::PlainText;
  if (!plain) return false;
  if (text() == laidText_ && font() == laidFont_) return oneLine_;
  laidText_ = text();
  laidFont_ = font();
  oneLine_ = IsOneLine(laidText_);
  layout_ = oneLine_ ? TextLayouts::Of(window()).OneLine(laidText_, laidFont_) : nullptr;
  return oneLine_;
}

int Label::TextWidth() {
  if (!text().isEmpty() && LaidOut()) return qCeil(layout_->lineAt(0).naturalTextWidth());
  return sizeHint().width();
}

void Label::paintEvent(QPaintEvent* event) {
  if (text().isEmpty() || !isEnabled() || !LaidOut()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (painter.deviceTransform().type() > QTransform::TxTranslate) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  // The pen and the place QLabel gives its text through the style and drawText:
  // the line centred by its height before rounding.
  QStyleOption option;
  option.initFrom(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  const QTextLine line = layout_->lineAt(0);
  layout_->draw(&painter, QPointF(0, (height() - (line.ascent() + line.descent())) / 2));
}

Label* NewLabel(QWidget* parent, int left, int top) {
  auto* label = new Label(parent);
  label->setGeometry(left, top, 0, kLabelHeight);
  return label;
}

void SetCaption(Label* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  // Moving or resizing a widget, even to where it is, makes Qt work out again
  // which parts of the window its children cover at the next repaint.
  const int width = label->TextWidth();
  if (label->width() != width) label->resize(width, kLabelHeight);
}

}  // namespace vald
