#pragma once

#include "ui/images/gif_image.h"
#include "ui/viewer/preview_item.h"

/// A page that plays an animated picture.
class PreviewAnimation : public PreviewItem {
  Q_OBJECT
  FIELD(GifImage*, image)

 public:
  void Setup(const PreviewContent& content) override;
};
