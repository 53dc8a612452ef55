// The page's side of the program, carried out in JavaScript (site/engine-imports.js): its
// controls, its modal boxes, its timer and its queue of input. Only the message
// loop waits on the page; every other call returns at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/PixelBuffer.h"
#include "web/InputKinds.h"

namespace vald::page {

// The page lets only the topmost modal box or dialog take input, as a window would.

struct Input {
  InputKind kind;
  int key = 0;  // Key: the virtual-key code
  bool ctrl = false;
  bool alt = false;
  // DialogPaste: the digit box, as the page names it, and the pasted text in
  // UTF-8, cut to kLongestPaste bytes. BringBack: the side, and in row the kept
  // champion's place in the list. Challenge: in row, the kept champion's place,
  // or -1 for the last battle's winner. League: what the view asks (web/LeaguePanel.h).
  int side = 0;
  int row = 0;
  std::string text;
};

// Enough of a pasted text, from a clipboard that may hold anything, for what a
// digit box makes of it: a code is far shorter, and a one-character box keeps the
// first character, or nothing when all up to the cut are line breaks.
inline constexpr int kLongestPaste = 65536;

// Suspends the program (Asyncify) until the page has queued input, and takes it.
Input WaitInput();
// Suspends the program for one turn of the page's event loop, so that the page
// repaints and queues what the user did meanwhile.
void Yield();
// The next queued input, if any; never suspends.
std::optional<Input> TakeInput();

// The test script of the page's address: first clock reading and step, and whether
// the display calls are recorded.
std::optional<uint32_t> ScriptedClock();
uint32_t ScriptedClockStep();
bool Recording();
void RecordLine(const std::string& line);

// A modal box above everything the page shows: OK, or Yes and No. The page takes
// it away when it is answered, and queues the answer as BoxYes (OK too) or BoxNo.
// The first question of a start the page asks itself before the program runs;
// asked for it, the page shows nothing more, and its answer is or will be queued.
void ShowBox(const std::string& text, const std::string& caption, bool yesNo);

// The language of the page's texts from now on, as a language tag.
void SetLanguage(const std::string& tag);

// The pictures the page decodes for the program, in the page's RGBA bytes.
enum class Sheet { All, Images, Strip };
// Suspends the program (Asyncify) until the page has decoded its pictures, then
// copies one into the program's memory.
PixelImage LoadSheet(Sheet sheet);

// A finished picture, see-through applied, for the page to put on the strip or on
// a fighter's canvas when it next paints. The page copies it before returning.
void ShowStrip(const PixelImage& shown);
void ShowFighter(int side, const PixelImage& shown);

// The main window, shown with its captions: the stat rows Class to Exp, the speed
// label and Start. Texts are UTF-8.
void ShowMainWindow(const std::string (&captions)[10], const std::string& speedLabel, const std::string& start);
void SetTimerOn(bool on);
void SetFighterLeft(int side, int x);
void SetStatus(const std::string& text);
void SetValueLabel(int side, int row, const std::string& text);
void SetBarWidth(int side, int row, int width);
void SetStartCaption(const std::string& text);

// The digit dialog: made once with its button captions, then shown and hidden.
void CreateDialog(const std::string& ok, const std::string& random);
void ShowDialog();
void HideDialog();
void SetDigitBox(int side, int row, const std::string& text);
void EnableDigitBox(int side, int row, bool enabled);
std::string DigitBoxText(int side, int row);

}  // namespace vald::page
