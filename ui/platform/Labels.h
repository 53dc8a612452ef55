// Labels of the windows: one line of plain text, 12 pixels high, as wide as the text.
#pragma once

#include <QLabel>
#include <QTextLayout>
#include <memory>

namespace vald {

inline constexpr int kLabelHeight = 12;

// A QLabel that lays its text out once per change, for its width and for every
// repaint alike, where a QLabel lays it out again at each measure and each
// repaint; a text its window has laid out before is not laid out again. It shows
// exactly what a QLabel shows; where its text is not one plain
// line, or the painting is scaled (a high-density screen), QLabel paints it.
class Label : public QLabel {
 public:
  explicit Label(QWidget* parent);

  // The text's width, as QLabel::sizeHint() measures it.
  int TextWidth();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the text out if it or the font has changed since the last time; false
  // when this label is not one plain line, left-aligned and centred vertically,
  // without frame, margin or indent.
  bool LaidOut();

  std::shared_ptr<const QTextLayout> layout_;
  QString laidText_;
  QFont laidFont_;
  bool oneLine_ = false;
};

// An empty label at (left, top).
Label* NewLabel(QWidget* parent, int left, int top);

// Sets the text and makes the label as wide as it.
void SetCaption(Label* label, const QString& text);

}  // namespace vald
