#include "ui/platform/Labels.h"

namespace vald {

QLabel* NewLabel(QWidget* parent, int left, int top) {
  auto* label = new QLabel(parent);
  // Texts are shown as they are, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(left, top, 0, kLabelHeight);
  return label;
}

void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->sizeHint().width(), kLabelHeight);
}

}  // namespace vald
