#include "ui/windows/ChooseLanguage.h"

#include "text/Big5.h"
#include "text/HelpText.h"
#include "ui/platform/MessageBoxes.h"

namespace vald {

namespace {

QString FromBig5(const std::string& big5) { return QString::fromStdString(Big5ToUtf8(big5)); }

}  // namespace

Language ChooseLanguage() {
  const QMessageBox::StandardButton answer =
      ShowMessageBox(nullptr, FromBig5(kLanguagePromptText), FromBig5(kLanguagePromptCaption), BoxButtons::YesNo);
  const Language language = answer == QMessageBox::Yes ? Language::Chinese : Language::English;
  ShowMessageBox(nullptr, FromBig5(HelpText(language)), FromBig5(HelpCaption(language)), BoxButtons::Ok);
  return language;
}

}  // namespace vald
