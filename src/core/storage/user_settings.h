#pragma once

#include "core/data/geo.h"
#include "core/map/zooms.h"
#include "core/storage/local_storage.h"

/// The settings and small histories of the device's user. Only `Save` stores them.
struct UserSettings : DataClassBase<UserSettings> {
  /// What was last looked for in one search box, newest first.
  struct SearchHistory {
    QString id;
    List<QString> searches;

    RECORD(SearchHistory, id, searches)
  };

  static constexpr auto ConstStringId = "UserSettings";

  void Save() const;

  LatLongAltitude GetLastLatLongAltitude() const { return {lastLat, lastLong, lastAlt}; }
  void SetLastLatLongAltitude(double latitude, double longitude, double altitude);

  /// Nothing for a search box that has no history.
  std::optional<List<QString>> GetCleanSearchHistory(const QString& id) const;
  /// Puts `search` first; a history keeps five different entries.
  void AddToSearchHistory(const QString& id, const QString& search);

  bool ShowOnboarding = false;
  bool LocationHints = true;
  bool ShowFPVSticksHints = true;
  /// The map's last centre and zoom level.
  double lastLat = Constants::GPS_COORDINATES_DEFAULT_POSITION.GetLatitude();
  double lastLong = Constants::GPS_COORDINATES_DEFAULT_POSITION.GetLongitude();
  double lastAlt = Constants::DEFAULT_CAMERA_ZOOM;
  List<SearchHistory> searchHistories;
  /// The tooltips and callouts that have been shown.
  List<QString> tooltipHistory;
  double SharingReminderVersion = -1;
  /// How many more times the sharing reminder may show.
  int SharingReminderAmounts = 0;
  bool HideHighlightHints = false;
  bool HideChatHints = false;
  bool HidePostCategoryHints = false;
  bool CreatedChatPin = false;
  /// The communities that have yet to answer a request to join.
  List<QString> CommunityJoinRequestsList;

  RECORD(UserSettings, ShowOnboarding, LocationHints, ShowFPVSticksHints, lastLat, lastLong, lastAlt, searchHistories,
         tooltipHistory, SharingReminderVersion, SharingReminderAmounts, HideHighlightHints, HideChatHints,
         HidePostCategoryHints, CreatedChatPin, CommunityJoinRequestsList)
};
