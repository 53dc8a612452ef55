// Each call reaches the odds that site/engine-imports.js hands the module as "page.odds".
#include "web/OddsPage.h"

#include <emscripten/emscripten.h>

EM_JS(void, web_ask_odds, (const char* one, const char* two),
      { Module.page.odds.ask([UTF8ToString(one), UTF8ToString(two)]); });
EM_JS(void, web_show_odds_note, (const char* text), { Module.page.odds.note(UTF8ToString(text)); });

namespace vald::page {

void AskOdds(const std::string& one, const std::string& two) { web_ask_odds(one.c_str(), two.c_str()); }
void ShowOddsNote(const std::string& text) { web_show_odds_note(text.c_str()); }

}  // namespace vald::page
