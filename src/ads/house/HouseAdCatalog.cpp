/*
 * Reads the numbered more-games settings once into a list and hands its entries out in rotation.
 */
#include "ads/house/HouseAdCatalog.h"

#include "platform/core/Log.h"
#include "platform/services/Config.h"

using namespace eng;

HouseAdCatalog::HouseAdCatalog(const Config& config) {
  for (int n = 1;; ++n) {
    const std::string key = "moreGame" + std::to_string(n);
    // The first number without a Url ends the scan, so entries after a gap in the numbering are
    // not read.
    if (!config.has(key + "Url")) break;
    const std::string rating = config.has(key + "Rating") ? config.get(key + "Rating") : "";
    if (rating != "general") {
      Log::warn("house ads leave out " + key + ": it is rated \"" + rating + "\", not \"general\"");
      continue;
    }
    entries_.push_back({config.get(key + "Url"), "Shell/MoreGames/Game" + std::to_string(n),
                        config.has(key + "Title") ? config.get(key + "Title") : ""});
  }
}

const HouseAdEntry* HouseAdCatalog::next() {
  if (entries_.empty()) return nullptr;
  // With three entries the fourth call wraps round to the first.
  return &entries_[next_++ % entries_.size()];
}
