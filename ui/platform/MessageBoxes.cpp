#include "ui/platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QTimer>

namespace vald {

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                                           BoxButtons buttons) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::NoIcon, caption, shown,
                  buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  // Texts are shown as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // No icon anywhere in the box, not even the style's pictures on its buttons.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  if (const MessageBoxAnswerer answerer = Answerer()) {
    QTimer::singleShot(0, &box, [answerer, &box] { answerer(box); });
  }
  const int answer = box.exec();
  if (buttons == BoxButtons::Ok) return QMessageBox::Ok;
  return answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

}  // namespace vald
