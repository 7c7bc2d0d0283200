#pragma once

#include <QImage>
#include <QStringList>
#include <variant>

#include "engine/base/list.h"
#include "platform/image_tools.h"

/// Photos picked for a message.
struct PhotoEventArgs {
  List<QImage> tex;
  List<ImageProperties> properties;
};

/// Videos picked for a message.
struct VideoEventArgs {
  QStringList paths;
};

using PickedMedia = std::variant<PhotoEventArgs, VideoEventArgs>;
