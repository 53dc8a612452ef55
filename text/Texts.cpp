/*
 * Converts one language's tables to UTF-8 at construction, so the accessors merely hand out
 * references, valid while the object lives.
 */
#include "Texts.h"

#include "Big5.h"

namespace vald {

Texts::Texts(Language language) : language_(language) {
  const auto row = static_cast<int>(language);
  // English takes the same path, as ASCII bytes mean the same in Big5.
  for (int i = 0; i < kUiTextCount; ++i) ui_[i] = Big5ToUtf8(UiTexts[row][i]);
  for (int i = 0; i < kSpellNameCount; ++i) spells_[i] = Big5ToUtf8(SpellNames[row][i]);
  for (int i = 0; i < kClassNameCount; ++i) classes_[i] = Big5ToUtf8(ClassNames[row][i]);
}

}  // namespace vald
