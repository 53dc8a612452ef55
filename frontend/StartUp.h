// How every start begins, before the main window shows: the language prompt in
// both languages at once, then the help message in the chosen one.
#pragma once

#include <string>

#include "text/Language.h"

namespace vald {

// The front end's message boxes. Texts are UTF-8; each call returns when the box
// has been answered or closed.
class StartUpBoxes {
 public:
  // Yes and No; true for Yes. Closing the box answers No.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  virtual void ShowOk(const std::string& text, const std::string& caption) = 0;
  // Told the answer before the help shows, for a front end whose own texts follow it.
  virtual void LanguageChosen(Language) {}

 protected:
  ~StartUpBoxes() = default;
};

// The first question of every start, in both languages at once, as a Yes or No box.
struct LanguageQuestion {
  std::string text;
  std::string caption;
};
LanguageQuestion AskedLanguage();

// Yes chooses Traditional Chinese; No, or a closed box, English.
Language ChooseLanguage(StartUpBoxes& boxes);

}  // namespace vald
