/*
 * Passes the champion shelf's calls to the page's storage, adding only the key for a text set
 * aside: at 5000 ms it ends in "-5000".
 */
#include "web/PageShelf.h"

#include "web/SharePage.h"

namespace vald {

bool PageShelf::KeepingOn() const { return page::KeepingOn(); }

std::optional<std::string> PageShelf::Read() { return page::StoredChampions(); }

void PageShelf::Write(const std::string& text) { page::StoreChampions(text); }

std::string PageShelf::SetAside() {
  const std::string key = "valdrim.champions.damaged-" + std::to_string(page::NowMs());
  page::SetChampionsAside(key);
  return key;
}

int64_t PageShelf::NowMs() { return page::NowMs(); }

}  // namespace vald
