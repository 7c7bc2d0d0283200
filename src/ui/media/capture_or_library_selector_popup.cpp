/*
 * Opens the selector popup, turns its answer into a promise and, for a photo, starts the camera or
 * the library and waits for the result. A button press and the popup's end share one flag, set
 * before the answer is raised: whichever comes first decides, and a popup closed without a choice
 * answers None.
 */
#include "ui/media/capture_or_library_selector_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/records/ui_screens.h"
#include "ui/media/i_device_media.h"

Promise<SelectorResult> CaptureOrLibrarySelectorPopup::Ask(bool captureOrLibraryMenu) {
  const Promise<SelectorResult> answer;
  auto* selector = Inject<IUISystem>()->Open<CaptureOrLibrarySelectorPopup>(
      CaptureOrLibrarySelectorArgs{.captureOrLibraryMenu = captureOrLibraryMenu}, true);
  // There may be no popup, or one that has raised its answer before anyone could subscribe.
  // Waiting would then never end, so the promise is resolved with None.
  if (selector && !selector->alredySendEvent) {
    selector->OnSelect.Once(selector, [answer](SelectorResult result) { answer.Resolve(result); });
  } else {
    answer.Resolve(SelectorResult::None);
  }
  return answer;
}

void CaptureOrLibrarySelectorPopup::Setup(const Args& args) {
  if (!args.Opened<CaptureOrLibrarySelectorArgs>().captureOrLibraryMenu) return;
  photoButton->SetText("CAPTURE");
  photoButton->SetIcon("photo_camera");
  videoButton->SetText("LIBRARY");
  videoButton->SetIcon("photo_library");
}

void CaptureOrLibrarySelectorPopup::OnDestroyed() {
  if (!std::exchange(alredySendEvent, true)) OnSelect.Raise(SelectorResult::None);
  UIPopupBase::OnDestroyed();
}

void CaptureOrLibrarySelectorPopup::Select(SelectorResult result) {
  if (!std::exchange(alredySendEvent, true)) OnSelect.Raise(result);
  Close();
}

Async<QImage> ChoosePhoto() {
  const SelectorResult source = *co_await CaptureOrLibrarySelectorPopup::Ask(true);
  if (source == SelectorResult::None) co_return QImage();

  const Inject<IDeviceMedia> media;
  const QObject waiting;
  const Promise<QImage> photo;
  if (source == SelectorResult::Photo) {
    // Subscribed before the capture starts, so that a result raised during the call itself is not
    // missed.
    media->OnCapturePhoto.Once(
        &waiting, [photo](bool taken, const QImage& image, const auto&) { photo.Resolve(taken ? image : QImage()); });
    media->CapturePhoto();
  } else {
    media->OnGetLibraryPhoto.Once(&waiting, [photo](bool picked, const List<QImage>& images, const auto&) {
      photo.Resolve(picked && !images.empty() ? images.front() : QImage());
    });
    media->GetLibraryPhoto(false);
  }
  const QImage image = *co_await photo;
  if (image.isNull()) Log::Info("User cancel avatar changing");
  co_return image;
}

QML_TYPE(CaptureOrLibrarySelectorPopup)

#include "moc_capture_or_library_selector_popup.cpp"
