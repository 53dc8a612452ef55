/*
 * Decodes the stored Big5 texts to UTF-8 and puts them through the caller's boxes in a fixed
 * order: the question, LanguageChosen, then the help in the language just chosen.
 */
#include "frontend/StartUp.h"

#include "text/Big5.h"
#include "text/HelpText.h"

namespace vald {

LanguageQuestion AskedLanguage() { return {Big5ToUtf8(kLanguagePromptText), Big5ToUtf8(kLanguagePromptCaption)}; }

Language ChooseLanguage(StartUpBoxes& boxes) {
  const LanguageQuestion question = AskedLanguage();
  const bool chinese = boxes.AskYesNo(question.text, question.caption);
  const Language language = chinese ? Language::Chinese : Language::English;
  boxes.LanguageChosen(language);
  boxes.ShowOk(Big5ToUtf8(HelpText(language)), Big5ToUtf8(HelpCaption(language)));
  return language;
}

}  // namespace vald
