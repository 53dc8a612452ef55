// The page's side of the odds, carried out in JavaScript (site/odds.js, through
// site/engine-imports.js): the battles are played by the same engine loaded a
// second time in a Web Worker (OddsWorker.cpp), never on the page's thread.
// Every call returns at once.
#pragma once

#include <string>

namespace vald::page {

// Plays the odds of the two sides, each ten digits or a champion's code, away
// from the page's thread, and shows them when they come; odds still being
// played for an earlier ask are cancelled.
void AskOdds(const std::string& one, const std::string& two);
// Why there are no odds to play, said where the odds show.
void ShowOddsNote(const std::string& text);

}  // namespace vald::page
