// The program's message boxes: modal for the whole application, no icon.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace vald {

enum class BoxButtons { Ok, YesNo };

// Shows a box over parent (or the screen, when null) and returns when it is closed:
// Ok for an OK box; Yes or No for a Yes/No box, No also when it is closed otherwise.
// Line breaks may be CR LF.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                                           BoxButtons buttons);

// Tests answer boxes here instead of a person: the answerer is called with each box
// as soon as the box runs its modal loop. An empty function removes it.
using MessageBoxAnswerer = std::function<void(QMessageBox&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

}  // namespace vald
