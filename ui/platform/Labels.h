// Labels of the windows: one line of plain text, 12 pixels high, as wide as the text.
#pragma once

#include <QLabel>

namespace vald {

inline constexpr int kLabelHeight = 12;

// An empty label at (left, top).
QLabel* NewLabel(QWidget* parent, int left, int top);

// Sets the text and makes the label as wide as it.
void SetCaption(QLabel* label, const QString& text);

}  // namespace vald
