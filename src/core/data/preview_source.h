#pragma once

#include "engine/widgets/picture.h"

class VideoPlayer;

/// What an attachment view hands to its page in the full-screen viewer.
struct PreviewContent {
  enum class Kind { Image, Video, Animation };

  Kind kind = Kind::Image;
  /// What the view shows now, and how it fits that into its bounds.
  QImage texture;
  Picture::FillMode fillMode = Picture::Fit;
  QString url;
  VideoPlayer* player = nullptr;
};

/// A view that the full-screen viewer can show. Implementers are QObjects.
class IPreviewSource {
 public:
  virtual ~IPreviewSource() = default;

  virtual PreviewContent GetPreviewContent() const = 0;
};

using PreviewSources = List<Weak<IPreviewSource>>;
