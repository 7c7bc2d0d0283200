#pragma once

/// The post composer, as far as the user's pin needs it.
class ICameraComposer {
 public:
  virtual ~ICameraComposer() = default;
  /// Starts a camera capture whose photo goes into the post.
  virtual void OnCreatePostViaCamera() = 0;
};
