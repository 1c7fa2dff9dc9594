#pragma once
#include <string>
#include <vector>

namespace eng {
class Config;
}  // namespace eng

// One of the maker's other games, as a house ad shows it.
struct HouseAdEntry {
  std::string url;    // its store page
  std::string art;    // sprite path of its icon
  std::string title;  // its name
};

// The house ads' content: the more-games entries of assets/settings.json (moreGame<N>Url,
// moreGame<N>Title, moreGame<N>Rating, art Shell/MoreGames/Game<N>, N from 1). Only entries rated
// "general" (for every audience) are served; any other is left out with a warning.
class HouseAdCatalog {
 public:
  explicit HouseAdCatalog(const eng::Config& config);
  // The entries in turn, one per served ad; null when there are none.
  const HouseAdEntry* next();
  const std::vector<HouseAdEntry>& entries() const { return entries_; }

 private:
  std::vector<HouseAdEntry> entries_;
  std::size_t next_ = 0;
};
