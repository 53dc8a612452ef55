// valdrim-page-data: what the page shows before its engine has loaded, from the
// engine's own tables, as one JSON object on standard output: the program's title,
// the place of every control and the first question of every start. The site's
// packing puts it into index.html, so the page lays out its windows and asks that
// question at once, and the title into the page and its web app manifest.
#include <cstdio>
#include <string>

#include "frontend/Layout.h"
#include "frontend/StartUp.h"
#include "text/Title.h"

namespace {

// A JSON string that is safe inside an HTML script element too: no "<" at all.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || c == '<') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

int main() {
  using namespace vald;
  std::string json = "{\"title\":" + Quoted(kTitle) + ",\"places\":[";
  bool first = true;
  layout::ForEachPlace([&](const std::string& id, const layout::Place& place) {
    if (!first) json += ',';
    first = false;
    json += '[' + Quoted(id) + ',' + std::to_string(place.left) + ',' + std::to_string(place.top) + ',' +
            std::to_string(place.width) + ',' + std::to_string(place.height) + ']';
  });
  const LanguageQuestion question = AskedLanguage();
  json += "],\"firstQuestion\":{\"text\":" + Quoted(question.text) + ",\"caption\":" + Quoted(question.caption) + "}}";
  std::puts(json.c_str());
}
