#include "core/storage/user_settings.h"

namespace {

/// How many earlier searches stay behind a new one.
constexpr int SEARCH_LIMIT = 4;

int IndexOfHistory(const UserSettings& settings, const QString& id) {
  return settings.searchHistories.FindIndex([&](const auto& history) { return history.id == id; });
}

}  // namespace

void UserSettings::Save() const { LocalStorage::Save(*this); }

void UserSettings::SetLastLatLongAltitude(double latitude, double longitude, double altitude) {
  lastLat = latitude;
  lastLong = longitude;
  lastAlt = altitude;
}

std::optional<List<QString>> UserSettings::GetCleanSearchHistory(const QString& id) const {
  const int index = IndexOfHistory(*this, id);
  return index < 0 ? std::nullopt : std::optional(searchHistories[index].searches);
}

void UserSettings::AddToSearchHistory(const QString& id, const QString& search) {
  const int index = IndexOfHistory(*this, id);
  auto& searches = (index < 0 ? searchHistories.emplace_back(SearchHistory{id}) : searchHistories[index]).searches;
  const QString newest = search;  // it may be an entry of the list that is about to change
  searches.Remove(newest);
  searches.resize(std::min(searches.Count(), SEARCH_LIMIT));
  searches.Insert(0, newest);
}
