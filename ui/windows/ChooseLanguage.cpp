#include "ui/windows/ChooseLanguage.h"

#include "frontend/StartUp.h"
#include "ui/platform/MessageBoxes.h"

namespace vald {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The start-up's boxes, as the platform's message boxes with no owner window.
class MessageStartUpBoxes final : public StartUpBoxes {
 public:
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return ShowMessageBox(nullptr, Text(text), Text(caption), BoxButtons::YesNo) == QMessageBox::Yes;
  }
  void ShowOk(const std::string& text, const std::string& caption) override {
    ShowMessageBox(nullptr, Text(text), Text(caption), BoxButtons::Ok);
  }
};

}  // namespace

Language ChooseLanguage() {
  MessageStartUpBoxes boxes;
  return ChooseLanguage(boxes);
}

}  // namespace vald
