// Each call reaches the object that site/engine-imports.js hands the module as "page".
#include "web/Page.h"

#include <emscripten/emscripten.h>

// The page's functions, as the module's imports.
// The two waits of every tick suspend through Asyncify's callback directly: the
// page wakes the program from its own timer or message handler, with no promise
// and no microtask between (the link options name them as imports that suspend).
EM_JS(int, web_wait_input, (), { return Asyncify.handleSleep((wake) => Module.page.waitInput(wake)); });
// Suspends like web_wait_input but brings back no input; what was queued meanwhile is fetched with
// web_take_input.
EM_JS(void, web_yield, (), { Asyncify.handleSleep((wake) => Module.page.yieldToPage(wake)); });
EM_JS(int, web_take_input, (), { return Module.page.takeInput(); });
// Copies the oldest pasted text, cut to fit, into buffer; returns the bytes copied.
EM_JS(int, web_take_pasted_text, (char* buffer, int size),
      { return stringToUTF8(Module.page.takePastedText(), buffer, size); });

EM_JS(int, web_scripted_clock, (), { return Module.page.script.clock; });
EM_JS(int, web_scripted_clock_step, (), { return Module.page.script.clockStep; });
EM_JS(int, web_recording, (), { return Module.page.script.recording ? 1 : 0; });
EM_JS(void, web_record_line, (const char* line), { Module.page.recordLine(UTF8ToString(line)); });

EM_JS(void, web_show_box, (const char* text, const char* caption, int yesNo),
      { Module.page.showBox(UTF8ToString(text), UTF8ToString(caption), yesNo !== 0); });

EM_JS(void, web_set_language, (const char* tag), { Module.page.setLanguage(UTF8ToString(tag)); });
// The captions arrive as an array of ten pointers. HEAP32 counts in four-byte words, so the
// address is divided by 4 and each row is one word further on.
EM_JS(void, web_show_main_window, (const char* const* captions, const char* speedLabel, const char* start), {
  const texts = [];
  for (let row = 0; row < 10; ++row) texts.push(UTF8ToString(HEAP32[(captions >> 2) + row]));
  Module.page.showMainWindow(texts, UTF8ToString(speedLabel), UTF8ToString(start));
});
EM_JS(void, web_set_timer_on, (int on), { Module.page.setTimerOn(on !== 0); });
EM_JS(void, web_set_fighter_left, (int side, int x), { Module.page.setFighterLeft(side, x); });
// Suspends the program until the page has decoded its sheets; width, height and data are read
// after this.
EM_ASYNC_JS(void, web_wait_sheets, (), { await Module.page.sheetsDecoded; });
EM_JS(int, web_sheet_width, (int sheet), { return Module.page.sheet(sheet).width; });
EM_JS(int, web_sheet_height, (int sheet), { return Module.page.sheet(sheet).height; });
// The pointer is a plain byte address here, as HEAPU8 needs. The target must have room for all the
// sheet's bytes, since nothing checks its size.
EM_JS(void, web_copy_sheet, (int sheet, uint32_t* into), { HEAPU8.set(Module.page.sheet(sheet).data, into); });
// The page takes a copy of the bytes: the program's memory may move when it grows.
EM_JS(void, web_show_strip, (const uint32_t* pixels, int width, int height),
      { Module.page.showStrip(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height); });
// Reads 48 * 48 * 4 = 9216 bytes whatever the image's real size, so the caller must pass at least
// 48 by 48 pixels.
EM_JS(void, web_show_fighter, (int side, const uint32_t* pixels),
      { Module.page.showFighter(side, HEAPU8.subarray(pixels, pixels + 48 * 48 * 4)); });
EM_JS(void, web_set_status, (const char* text), { Module.page.setStatus(UTF8ToString(text)); });
EM_JS(void, web_set_value_label, (int side, int row, const char* text),
      { Module.page.setValueLabel(side, row, UTF8ToString(text)); });
EM_JS(void, web_set_bar_width, (int side, int row, int width), { Module.page.setBarWidth(side, row, width); });
EM_JS(void, web_set_start_caption, (const char* text), { Module.page.setStartCaption(UTF8ToString(text)); });

EM_JS(void, web_create_dialog, (const char* ok, const char* random),
      { Module.page.createDialog(UTF8ToString(ok), UTF8ToString(random)); });
EM_JS(void, web_show_dialog, (), { Module.page.showDialog(); });
EM_JS(void, web_hide_dialog, (), { Module.page.hideDialog(); });
EM_JS(void, web_set_digit_box, (int side, int row, const char* text),
      { Module.page.setDigitBox(side, row, UTF8ToString(text)); });
EM_JS(void, web_enable_digit_box, (int side, int row, int enabled),
      { Module.page.enableDigitBox(side, row, enabled !== 0); });
// Copies the box's text, cut to fit, into buffer; returns its full length in UTF-8 bytes.
EM_JS(int, web_digit_box_text, (int side, int row, char* buffer, int size), {
  const text = Module.page.digitBoxText(side, row);
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});

namespace vald::page {

namespace {

// The page keeps each paste's text until the program takes its input: taken here
// for every paste, handled or not, so that each input meets its own text.
std::string TakePastedText() {
  // The extra byte holds the terminating zero that stringToUTF8 writes but does not count. The
  // resize then leaves just the text, at most kLongestPaste bytes: a pasted "7" returns 1 and
  // leaves one character.
  std::string text(kLongestPaste + 1, '\0');
  text.resize(static_cast<size_t>(web_take_pasted_text(text.data(), static_cast<int>(text.size()))));
  return text;
}

// Unpacks an input that the page packed into one integer: the kind in the lowest bits, the key
// above it, and Ctrl and Alt as single bits at their own shifts. The widths and shifts must match
// those the page packs with.
Input Decode(int code) {
  Input input{};
  input.kind = static_cast<InputKind>(code & ((1 << kInputKindBits) - 1));
  input.key = (code >> kInputKindBits) & ((1 << kInputKeyBits) - 1);
  input.ctrl = ((code >> kInputCtrlShift) & 1) != 0;
  input.alt = ((code >> kInputAltShift) & 1) != 0;
  // For these kinds the key is no key but two numbers, the row in its low bits and the side above.
  // Were kInputRowBits 4, a key of 19 would give side 1 and row 3.
  if (input.kind == InputKind::DialogPaste || input.kind == InputKind::BringBack) {
    input.side = input.key >> kInputRowBits;
    input.row = input.key & ((1 << kInputRowBits) - 1);
  }
  // The page sends the row plus one: key 1 is row 0, and key 0 becomes -1.
  if (input.kind == InputKind::Challenge) input.row = input.key - 1;
  // Exactly these two kinds have a text waiting in the page. Taking one for another kind, or
  // leaving one behind, would give later inputs the wrong text.
  if (input.kind == InputKind::DialogPaste || input.kind == InputKind::League) input.text = TakePastedText();
  return input;
}

}  // namespace

// Suspends the program until the page wakes it with an input's code.
Input WaitInput() { return Decode(web_wait_input()); }

void Yield() { web_yield(); }

// Never waits. Code 0 means that the queue is empty, so no real input may be packed as 0.
std::optional<Input> TakeInput() {
  const int code = web_take_input();
  if (code == 0) return std::nullopt;
  return Decode(code);
}

// A negative value from the page means that no clock is scripted; 0 is a valid time.
std::optional<uint32_t> ScriptedClock() {
  const int ms = web_scripted_clock();
  if (ms < 0) return std::nullopt;
  return static_cast<uint32_t>(ms);
}

uint32_t ScriptedClockStep() { return static_cast<uint32_t>(web_scripted_clock_step()); }

bool Recording() { return web_recording() != 0; }

void RecordLine(const std::string& line) { web_record_line(line.c_str()); }

// Only puts the box up. The answer comes later as a BoxYes or BoxNo input, which
// MessageLoop::ShowBox waits for.
void ShowBox(const std::string& text, const std::string& caption, bool yesNo) {
  web_show_box(text.c_str(), caption.c_str(), yesNo ? 1 : 0);
}

void SetLanguage(const std::string& tag) { web_set_language(tag.c_str()); }

PixelImage LoadSheet(Sheet sheet) {
  // Must come first: the image is made to the sheet's width and height, which are read once
  // decoding is done.
  web_wait_sheets();
  const int which = static_cast<int>(sheet);
  PixelImage pixels(web_sheet_width(which), web_sheet_height(which), 0);
  // The image is allocated before its address is taken, so the copy goes straight into its final
  // memory, four bytes a pixel.
  web_copy_sheet(which, pixels.data());
  return pixels;
}

void ShowStrip(const PixelImage& shown) { web_show_strip(shown.data(), shown.width(), shown.height()); }
// No size is passed on, because web_show_fighter reads a fixed 48 by 48 pixels.
void ShowFighter(int side, const PixelImage& shown) { web_show_fighter(side, shown.data()); }

void ShowMainWindow(const std::string (&captions)[10], const std::string& speedLabel, const std::string& start) {
  const char* texts[10];
  // Borrowed pointers: they are good for the call below, in which the page turns each into a
  // string of its own.
  for (int row = 0; row < 10; ++row) texts[row] = captions[row].c_str();
  web_show_main_window(texts, speedLabel.c_str(), start.c_str());
}

void SetTimerOn(bool on) { web_set_timer_on(on ? 1 : 0); }
void SetFighterLeft(int side, int x) { web_set_fighter_left(side, x); }
void SetStatus(const std::string& text) { web_set_status(text.c_str()); }
void SetValueLabel(int side, int row, const std::string& text) { web_set_value_label(side, row, text.c_str()); }
void SetBarWidth(int side, int row, int width) { web_set_bar_width(side, row, width); }
void SetStartCaption(const std::string& text) { web_set_start_caption(text.c_str()); }

void CreateDialog(const std::string& ok, const std::string& random) { web_create_dialog(ok.c_str(), random.c_str()); }
void ShowDialog() { web_show_dialog(); }
void HideDialog() { web_hide_dialog(); }
void SetDigitBox(int side, int row, const std::string& text) { web_set_digit_box(side, row, text.c_str()); }
void EnableDigitBox(int side, int row, bool enabled) { web_enable_digit_box(side, row, enabled ? 1 : 0); }

// Most texts fit the small buffer and need one call. A longer one is read again at its full size:
// 70 bytes do not fit in 64, so the second call gets 71, one for the terminating zero.
std::string DigitBoxText(int side, int row) {
  char buffer[64];
  const int length = web_digit_box_text(side, row, buffer, sizeof buffer);
  // Strictly less, because the zero needs a place too: 63 bytes is the longest text that fits
  // whole.
  if (length < static_cast<int>(sizeof buffer)) return std::string(buffer, static_cast<size_t>(length));
  std::string text(static_cast<size_t>(length) + 1, '\0');
  // The length from the first call still holds, as the program does not suspend between the two
  // and the page cannot change the box.
  web_digit_box_text(side, row, text.data(), length + 1);
  // Drops the place kept for the terminating zero.
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace vald::page
