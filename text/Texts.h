// The text tables of one language, converted once to UTF-8 for the screen.
#pragma once

#include <array>
#include <string>

#include "Language.h"
#include "TextTables.h"

namespace vald {

class Texts {
 public:
  explicit Texts(Language language);

  Language language() const { return language_; }
  const std::string& Ui(int index) const { return ui_[index]; }
  const std::string& Spell(int index) const { return spells_[index]; }
  const std::string& ClassName(int index) const { return classes_[index]; }

 private:
  Language language_;
  std::array<std::string, kUiTextCount> ui_;
  std::array<std::string, kSpellNameCount> spells_;
  std::array<std::string, kClassNameCount> classes_;
};

}  // namespace vald
