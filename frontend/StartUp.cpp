#include "frontend/StartUp.h"

#include "text/Big5.h"
#include "text/HelpText.h"

namespace vald {

Language ChooseLanguage(StartUpBoxes& boxes) {
  const bool chinese = boxes.AskYesNo(Big5ToUtf8(kLanguagePromptText), Big5ToUtf8(kLanguagePromptCaption));
  const Language language = chinese ? Language::Chinese : Language::English;
  boxes.LanguageChosen(language);
  boxes.ShowOk(Big5ToUtf8(HelpText(language)), Big5ToUtf8(HelpCaption(language)));
  return language;
}

}  // namespace vald
