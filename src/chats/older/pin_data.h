#pragma once

#include "core/data/geo.h"
#include "core/data/user_data.h"

// The records of chat pins as the server knew them before chats had walls.

enum class Crs { Named, Linked, Unspecified };
enum class GeometryType { Point, MultiPoint, LineString, MultiLineString, Polygon, MultiPolygon, GeometryCollection };

/// The body that creates a pin.
struct PinBodyData {
  QString title;
  QString location;
  QString address;
  QString name;
  List<QString> members;
  RECORD(PinBodyData, title, location, address, name, members)
};

/// One member of a pin, present or past.
struct PinMemberData {
  QString userName;
  QString userId;
  QString invitedBy;
  bool isMuted = false;
  QString muteDate;
  QString leftDate;
  bool hasLeft = false;
  Ref<UserProfileData> userInfo;
  RECORD(PinMemberData, userName, userId, invitedBy, isMuted, muteDate, leftDate, hasLeft, userInfo)
};

/// One pin.
struct PinResultData {
  QString pinId;
  QString title;
  QString name;
  QString address;
  Ref<GeoPointData> indicatorPosition;
  bool isMuted = false;
  QString byUserId;
  QString creationDate;
  List<Ref<PinMemberData>> members;
  RECORD(PinResultData, pinId, title, name, address, indicatorPosition, isMuted, byUserId, creationDate, members)
};

/// One page of pins.
struct PinResultListData {
  QString continuationToken;
  List<Ref<PinResultData>> data;
  RECORD(PinResultListData, continuationToken, data)
};
