// The hidden Ctrl and Alt keys that set side One's HP or MP to 1 or to full.
#include "Game.h"
#include "VirtualKeyCodes.h"

namespace vald {

void Game::RestoreKeys(int key, bool ctrl, bool alt) {
  if (key == kKeyControl || key == kKeyAlt || !(ctrl || alt)) return;
  recorder_.NoteKey(key, ctrl, alt);
  TFighter& one = state_.Fighters[0];
  // F1 for class 0 up to F12 for class 11 fills; any other key sets 1.
  const bool fill = key - kKeyF1 == one.Class;
  if (ctrl) one.HP = fill ? one.MaxHP : 1;
  if (alt) one.MP = fill ? one.MaxMP : 1;
}

}  // namespace vald
