// A small window beside the main window with the odds of the battle being
// fought, as the two fighters stood when the player asked. It does not block
// the game, and stops its battles when it is closed.
#pragma once

#include <QWidget>

#include "frontend/Odds.h"
#include "text/Language.h"

namespace vald {

class OddsLabel;

class OddsWindow : public QWidget {
 public:
  OddsWindow(Language language, QWidget* parent);

  void Ask(const OddsQuestion& question);
  OddsLabel& odds() const { return *odds_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  OddsLabel* odds_;
};

}  // namespace vald
