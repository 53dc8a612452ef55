/*
 * Wraps one odds label in a tool window: Ask hands the question to the label, and hiding cancels
 * it and blanks the text, so a window shown again needs a new Ask.
 */
#include "ui/windows/OddsWindow.h"

#include <QVBoxLayout>

#include "text/OddsTexts.h"
#include "ui/platform/WindowFont.h"
#include "ui/windows/OddsLabel.h"

namespace vald {
namespace {

// Wide enough for the longest line of either language on one line.
constexpr int kOddsWidth = 300;

}  // namespace

OddsWindow::OddsWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("OddsWindow"));
  setWindowTitle(QString::fromStdString(OddsTextOf(language, OddsText::Caption)));
  setFont(WindowFont());
  odds_ = new OddsLabel(language, this);
  odds_->setFixedWidth(kOddsWidth);
  auto* column = new QVBoxLayout(this);
  // Keeps the window at the layout's size hint, so its height follows the label's number of lines.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addWidget(odds_);
}

void OddsWindow::Ask(const OddsQuestion& question) { odds_->Ask(question); }

void OddsWindow::hideEvent(QHideEvent* event) {
  odds_->Cancel();
  QWidget::hideEvent(event);
}

}  // namespace vald
