/*
 * Turns the device's callback-style camera and library calls into one awaitable pick. A request
 * function subscribes to the matching device event, starts the device and settles a promise from
 * the callback, while the coroutine waits on that promise. Callers get a list in each case, which
 * is empty after a failure.
 */
#include "walls/composer/media_picker.h"

#include "ui/media/capture_or_library_selector_popup.h"
#include "ui/media/i_device_media.h"

namespace {

using Media = List<PickedMedium>;
/// None for a failure.
using Answer = Promise<std::optional<Media>>;

// Keeps a failure (no value) apart from a success with an empty list, because only the failure is
// reported to the user.
void Settle(const Answer& answer, bool success, Media media) {
  answer.Resolve(success ? std::optional(std::move(media)) : std::nullopt);
}

void RequestPhotos(CaptureOrLibrary source, const QObject* waiting, const Answer& answer) {
  const Inject<IDeviceMedia> device;
  const auto deliver = [answer](bool success, const List<QImage>& images, const List<ImageProperties>& properties) {
    Media media;
    // Images and properties are paired by index, so both lists need the same length.
    for (int i = 0; i < images.Count(); ++i) media.push_back({MediaType::Photo, {images[i], properties[i]}});
    Settle(answer, success, std::move(media));
  };
  // In each branch the subscription comes before the device call, so an answer that arrives during
  // the call is not missed.
  if (source == CaptureOrLibrary::Library) {
    device->OnGetLibraryPhoto.Once(waiting, deliver);
    return device->GetLibraryPhoto(true);
  }
  // A capture yields a single image, wrapped in lists so that it shares the library's path.
  device->OnCapturePhoto.Once(waiting, [deliver](bool success, const QImage& image, const ImageProperties& properties) {
    deliver(success, {image}, {properties});
  });
  device->CapturePhoto();
}

void RequestVideos(CaptureOrLibrary source, const QObject* waiting, const Answer& answer) {
  const Inject<IDeviceMedia> device;
  const auto deliver = [answer](bool success, const QStringList& paths) {
    Media media;
    for (const QString& path : paths) media.push_back({MediaType::Video, {path}});
    Settle(answer, success, std::move(media));
  };
  if (source == CaptureOrLibrary::Library) {
    device->OnGetLibraryVideo.Once(waiting, deliver);
    return device->GetLibraryVideo();
  }
  device->OnCaptureVideo.Once(waiting, [deliver](bool success, const QString& path) { deliver(success, {path}); });
  device->CaptureVideo();
}

}  // namespace

Async<Media> PickMedia(CaptureOrLibrary source, MediaType type, bool showsLoadingIcon) {
  const Inject<IUISystem> uiSystem;
  // Held in the coroutine until it returns, so the icon covers the whole wait.
  const auto busy = showsLoadingIcon ? uiSystem->Busy() : ScopeGuard();
  // Serves as the receiver of the subscription and lives as long as this coroutine.
  const QObject waiting;
  const Answer answer;
  const bool isVideo = type == MediaType::Video;
  (isVideo ? RequestVideos : RequestPhotos)(source, &waiting, answer);
  const std::optional<Media> media = *co_await answer;
  if (!media) uiSystem->ShowMessage(isVideo ? "Cannot get video." : "Cannot get photo.");
  co_return media.value_or(Media());
}

Async<Media> PickMedia(CaptureOrLibrary source, bool showsLoadingIcon) {
  const SelectorResult choice = *co_await CaptureOrLibrarySelectorPopup::Ask();
  // Leaving the selector without a choice is no failure, so no message appears.
  if (choice == SelectorResult::None) co_return Media();
  co_return co_await PickMedia(source, choice == SelectorResult::Video ? MediaType::Video : MediaType::Photo,
                               showsLoadingIcon);
}
