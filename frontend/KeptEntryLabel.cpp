/*
 * Fills level and class into the language's pattern, which must hold both marks: replace throws
 * when find has found nothing.
 */
#include "frontend/KeptEntryLabel.h"

#include "text/ShareTexts.h"

namespace vald {

std::string KeptEntryLabel(const Game& game, const TFighter& champion) {
  std::string label = ShareTextOf(game.language(), ShareText::KeptEntry);
  label.replace(label.find("%1"), 2, std::to_string(champion.Level));
  label.replace(label.find("%2"), 2, game.texts().ClassName(champion.Class));
  return label;
}

}  // namespace vald
