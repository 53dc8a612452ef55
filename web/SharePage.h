// The page's side of keeping and sharing, carried out in JavaScript
// (site/share.js, through site/engine-imports.js): the panel beside the main window, the browser's storage the
// champions are kept in, and the replay the page's address asks for. Every call
// returns at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vald::page {

// The panel, shown once with its texts in the chosen language: a JSON object.
void ShowSharePanel(const std::string& textsJson);

// The kept champions' text as stored, if any.
std::optional<std::string> StoredChampions();
// Replaces the stored text whole.
void StoreChampions(const std::string& text);
// Moves the stored text under the key given, never deleting it.
void SetChampionsAside(const std::string& key);
// Whether the player lets the page keep winners; off, nothing is written.
bool KeepingOn();
// Now, as Unix time in milliseconds.
int64_t NowMs();

// The kept champions, newest first, as a JSON array of {label, wonAtMs}; the
// page writes the time where the label says %3.
void ShowKept(const std::string& entriesJson);
// The winner of the last battle: its side and its code, to be copied.
void ShowWinner(int side, const std::string& code);
// A replay's code, shared: the page shows it with its link and copies the link.
void ShowShared(const std::string& code);
// A note in the panel instead of a code.
void ShowShareNote(const std::string& text);

// A champion's challenge: the page shows its code with its link and copies the link.
void ShowChallenge(const std::string& code, const std::string& link);
// What the panel says of a challenge's battle just fought, with its share of the
// battle at hand; empty when there is none.
void ShowShareBack(const std::string& text);
// The page's address without its fragment, for links to it.
std::string PageBase();
// The challenge the page's address holds (#challenge=), empty for none.
std::string ChallengeAsked();

// The replay code the page's address names (?replay=), empty for none.
std::string ReplayAsked();
// What the page shows of a replay: none (the player's own game), playing or
// paused, or ended (Start then begins a game of the player's own).
enum class ReplayShown { None = 0, Playing = 1, Ended = 2 };
void ShowReplay(ReplayShown shown);

}  // namespace vald::page
