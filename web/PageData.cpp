// valdrim-page-data: what the page shows before its engine has loaded, from the
// engine's own tables, as one JSON object on standard output: the program's title,
// the place of every control, how many stat rows and digit boxes there are, a
// stat bar's picture width, the speed box's range and first value, and the first
// question of every start. The site's packing puts it into index.html, so the
// page lays out its windows and asks that question at once, and the title into
// the page and its web app manifest.
#include <cstdio>
#include <string>

#include "frontend/DigitEntry.h"
#include "frontend/JsonString.h"
#include "frontend/Layout.h"
#include "frontend/StartUp.h"
#include "frontend/StatRows.h"
#include "text/Title.h"

namespace {

std::string Field(const char* name, int value) { return '"' + std::string(name) + "\":" + std::to_string(value); }

}  // namespace

int main() {
  using namespace vald;
  std::string json = "{\"title\":" + JsonString(kTitle) + ",\"places\":[";
  bool first = true;
  layout::ForEachPlace([&](const std::string& id, const layout::Place& place) {
    if (!first) json += ',';
    first = false;
    json += '[' + JsonString(id) + ',' + std::to_string(place.left) + ',' + std::to_string(place.top) + ',' +
            std::to_string(place.width) + ',' + std::to_string(place.height) + ']';
  });
  json += "],\"rows\":{" + Field("stats", kStatRows) + ',' + Field("firstBar", kFirstBarRow) + ',' +
          Field("digits", DigitEntry::kRows) + "}," + Field("barPictureWidth", kBarPictureWidth) + ",\"speed\":{" +
          Field("fastest", vald::layout::kFastestSpeed) + ',' + Field("slowest", vald::layout::kSlowestSpeed) + ',' +
          Field("start", vald::layout::kStartSpeed) + '}';
  const LanguageQuestion question = AskedLanguage();
  json += ",\"firstQuestion\":{\"text\":" + JsonString(question.text) +
          ",\"caption\":" + JsonString(question.caption) + "}}";
  std::puts(json.c_str());
}
