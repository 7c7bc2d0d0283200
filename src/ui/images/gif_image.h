#pragma once

#include "ui/images/url_image.h"

/// A `UrlImage` that plays an animated picture in a loop while it is active.
class GifImage : public UrlImage {
  Q_OBJECT

 public:
  GifImage() { fullSize = true; }

 protected:
  void OnCreated() override { onLoaded.Subscribe(this, &GifImage::OnEnabled); }
  void OnEnabled() override;

 private:
  Task Animate(QString address);

  Routine animation;
};
