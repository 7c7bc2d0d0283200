#pragma once

#include <QString>

#include "core/data/geo.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A hashtag and the number of its posts.
struct HashTagData {
  /// Without the number sign.
  QString hashtagText;
  bool isFollowed = false;
  int count = 0;

  RECORD(HashTagData, hashtagText, isFollowed, count)
};

/// A place found by a search.
struct PoiSearchData {
  Ref<GeoPointData> location;
  QString name;
  QString address;
  double distance = 0;
  Ref<GeoPointData> boundingBoxTopLeft;
  Ref<GeoPointData> boundingBoxBottonRight;
  bool highlightable = false;

  RECORD(PoiSearchData, location, name, address, distance, boundingBoxTopLeft, boundingBoxBottonRight, highlightable)
};

/// One row of the leaderboard.
struct StateData {
  QString name;
  QString points;
  QString score;

  RECORD(StateData, name, points, score)
};

/// The ranking of the states.
struct LeaderboardData {
  QString lastUpdate;
  bool isFinalResult = false;
  List<Ref<StateData>> data;

  RECORD(LeaderboardData, lastUpdate, isFinalResult, data)
};
