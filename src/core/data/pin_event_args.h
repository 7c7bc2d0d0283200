#pragma once

#include <QString>

#include "core/data/wall_data.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

/// What a wall pin shows.
enum class IconType : quint8 {
  WhiteCircle,
  Star,
  Flame,
  FriendIcon,
  EventIcon,
  Conversation,
  Landmark,
  Broadcast,
  Category,
  Community,
  Experience,
};

/// A tap on a pin.
struct PinEventArgs {
  Ref<WallData> wallData;
  QString wallID;
  IconType iconType = IconType::WhiteCircle;
};
