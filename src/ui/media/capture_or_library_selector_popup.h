#pragma once

#include <QImage>

#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"

/// Between camera and library, `Video` is the library and `Photo` the camera.
enum class SelectorResult { None, Video, Photo };

/// A choice between a video and a photo, or between camera and library.
class CaptureOrLibrarySelectorPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(Button*, photoButton)
  FIELD(Button*, videoButton)

 public:
  /// Opens the selector and gives its answer.
  static Promise<SelectorResult> Ask(bool captureOrLibraryMenu = false);

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedSelectVideo() { Select(SelectorResult::Video); }
  Q_INVOKABLE void OnPressedSelectPhoto() { Select(SelectorResult::Photo); }

  /// Raised exactly once.
  Event<SelectorResult> OnSelect;

 protected:
  void OnDestroyed() override;

 private:
  void Select(SelectorResult result);

  bool alredySendEvent = false;
};

/// Lets the user take a photo or pick one from the library. Null when they do neither.
Async<QImage> ChoosePhoto();
