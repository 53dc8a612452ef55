// Each call reaches the panel that site/engine-imports.js hands the module as "page.share".
#include "web/SharePage.h"

#include <emscripten/emscripten.h>

EM_JS(void, web_show_share_panel, (const char* texts), { Module.page.share.showPanel(JSON.parse(UTF8ToString(texts))); });
// Tells a missing text from a stored empty one; the length call below gives 0 for both.
EM_JS(int, web_has_stored_champions, (), { return Module.page.share.storedChampions() === null ? 0 : 1; });
// Copies the stored text, cut to fit, into buffer; returns its full length in UTF-8 bytes.
EM_JS(int, web_stored_champions, (char* buffer, int size), {
  const text = Module.page.share.storedChampions() ?? "";
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});
// UTF8ToString stops at the first null byte, so a text holding one would be stored only up to it.
EM_JS(void, web_store_champions, (const char* text), { Module.page.share.storeChampions(UTF8ToString(text)); });
EM_JS(void, web_set_champions_aside, (const char* key), { Module.page.share.setChampionsAside(UTF8ToString(key)); });
EM_JS(int, web_keeping_on, (), { return Module.page.share.keepingOn() ? 1 : 0; });
// A double, because the milliseconds since 1970 (over 1.7 million million) do not fit a 32-bit
// int, while a double holds whole numbers exactly up to 2 to the power 53.
EM_JS(double, web_now_ms, (), { return Date.now(); });
// The entries are parsed here, so the program must hand over valid JSON; anything else makes
// JSON.parse throw.
EM_JS(void, web_show_kept, (const char* entries), { Module.page.share.showKept(JSON.parse(UTF8ToString(entries))); });
EM_JS(void, web_show_winner, (int side, const char* code), { Module.page.share.showWinner(side, UTF8ToString(code)); });
EM_JS(void, web_show_shared, (const char* code), { Module.page.share.showShared(UTF8ToString(code)); });
EM_JS(void, web_show_share_note, (const char* text), { Module.page.share.showNote(UTF8ToString(text)); });
// Keeps to the contract of PageText: size counts the closing null byte, the returned length does
// not.
EM_JS(int, web_replay_asked, (char* buffer, int size), {
  const text = Module.page.share.replayAsked();
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});
EM_JS(void, web_show_replay, (int shown), { Module.page.share.showReplay(shown); });
EM_JS(void, web_show_challenge, (const char* code, const char* link),
      { Module.page.share.showChallenge(UTF8ToString(code), UTF8ToString(link)); });
EM_JS(void, web_show_share_back, (const char* text), { Module.page.share.showShareBack(UTF8ToString(text)); });
EM_JS(int, web_page_base, (char* buffer, int size), {
  const text = Module.page.share.pageBase();
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});
EM_JS(int, web_challenge_asked, (char* buffer, int size), {
  const text = Module.page.share.challengeAsked();
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});

namespace vald::page {

namespace {

// A text of the page, through a call that copies as much as fits into a buffer
// and returns its full length in UTF-8 bytes.
std::string PageText(int (*copy)(char* buffer, int size)) {
  // This call only measures: given a size of 0, stringToUTF8 writes nothing, so the null buffer is
  // never touched.
  const int length = copy(nullptr, 0);
  // One byte more for the closing null that stringToUTF8 writes. A text of 5 bytes needs a size of
  // 6; given 5, it would lose its last byte.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  // Asks the page for the text a second time, and relies on it being the one just measured.
  copy(text.data(), length + 1);
  // Drops the extra byte, which would otherwise stay in the string as a null character at its end.
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace

void ShowSharePanel(const std::string& textsJson) { web_show_share_panel(textsJson.c_str()); }

std::optional<std::string> StoredChampions() {
  // Asked first, so that nothing stored comes back as nullopt and not as an empty text.
  if (web_has_stored_champions() == 0) return std::nullopt;
  return PageText(web_stored_champions);
}

void StoreChampions(const std::string& text) { web_store_champions(text.c_str()); }
void SetChampionsAside(const std::string& key) { web_set_champions_aside(key.c_str()); }
bool KeepingOn() { return web_keeping_on() != 0; }
int64_t NowMs() { return static_cast<int64_t>(web_now_ms()); }

void ShowKept(const std::string& entriesJson) { web_show_kept(entriesJson.c_str()); }
void ShowWinner(int side, const std::string& code) { web_show_winner(side, code.c_str()); }
void ShowShared(const std::string& code) { web_show_shared(code.c_str()); }
void ShowShareNote(const std::string& text) { web_show_share_note(text.c_str()); }

void ShowChallenge(const std::string& code, const std::string& link) { web_show_challenge(code.c_str(), link.c_str()); }
void ShowShareBack(const std::string& text) { web_show_share_back(text.c_str()); }
std::string PageBase() { return PageText(web_page_base); }
std::string ChallengeAsked() { return PageText(web_challenge_asked); }

std::string ReplayAsked() { return PageText(web_replay_asked); }
// JavaScript receives the plain number, 0, 1 or 2, so the enum's values are part of the agreement
// with the page.
void ShowReplay(ReplayShown shown) { web_show_replay(static_cast<int>(shown)); }

}  // namespace vald::page
