/*
 * Runs each photo, video and sharing request as a routine that outlives the call and reports
 * through an event. Camera and gallery requests first ask for permission, then wait for the
 * device, and photos are also loaded within a size limit. A refusal, a cancel and a photo that
 * fails to load all end in the request's usual event, raised with false.
 */
#include "ui/media/device_media.h"

#include "core/helpers/media_limits.h"
#include "ui/media/image_operations.h"
#include "ui/media/screen_capture.h"

namespace {

constexpr double PERMISSION_POLL_INTERVAL = 0.5;
constexpr double REFUSAL_DELAY = 1;

// The lists run in parallel: the same index in both belongs to the same photo.
struct Photos {
  List<QImage> textures;
  List<ImageProperties> properties;
};

/// All of the photos, or none when one of them fails.
Async<Photos> LoadPhotos(QStringList paths) {
  Photos photos;
  for (int i = 0; i < paths.size(); ++i) {
    // A picture that was not taken arrives here as an empty path, because TakePhoto appends the
    // camera's result without looking at it.
    if (paths[i].isEmpty()) co_return {};
    const auto clamped = co_await ImageOperations::LoadImageMaxFileSize(paths[i], Constants::TEXTURE_SIZE_LIMIT, i);
    const auto properties = clamped.path.isEmpty() ? std::nullopt : ImageTools::ReadProperties(clamped.path);
    if (!properties) co_return {};
    photos.textures.push_back(clamped.texture);
    photos.properties.push_back(*properties);
  }
  co_return photos;
}

}  // namespace

void DeviceMedia::GetLibraryPhoto(bool multipleFiles) {
  requestForMultipleFiles = multipleFiles;
  StartRoutine(PickPhotos());
}

void DeviceMedia::ShareScreenshot(const QString& title, const QString& text) {
  StartRoutine(CaptureAndShare(title, text));
}

void DeviceMedia::SharePhoto(const QImage& texture, const QString& subject, const QString& message) {
  Share({.subject = subject, .text = message, .image = texture});
}

void DeviceMedia::ShareFile(const QString& path, const QString& subject, const QString& message) {
  Share({.subject = subject, .text = message, .filePath = path});
}

Async<bool> DeviceMedia::AskFor(Permission permission) {
  PermissionState lastReading = permissions->Request(permission);
  // The state is read before each pause, so an answer ends the loop only after one more half
  // second.
  while (lastReading == PermissionState::AskAgain) {
    lastReading = permissions->Check(permission);
    co_await Seconds(PERMISSION_POLL_INTERVAL);
  }
  // Read afresh, since the last reading is half a second old after the loop. A denial is reported
  // a second later.
  if (permissions->Check(permission) != PermissionState::Denied) co_return true;
  co_await Seconds(REFUSAL_DELAY);
  co_return false;
}

Task DeviceMedia::RecordVideo() {
  QString path;
  // Without permission, or when recording fails, the path stays empty and the event below reports
  // false.
  if (co_await AskFor(Permission::Camera)) path = (co_await camera->RecordVideo()).ValueOr();
  OnCaptureVideo.Raise(!path.isEmpty(), path);
}

Task DeviceMedia::TakePhoto() {
  QStringList paths;
  if (co_await AskFor(Permission::Camera)) paths.append((co_await camera->TakePicture()).ValueOr());
  const Photos photos = co_await LoadPhotos(paths);
  if (photos.textures.empty()) {
    OnCapturePhoto.Raise(false, {}, {});
  } else {
    OnCapturePhoto.Raise(true, photos.textures[0], photos.properties[0]);
  }
}

Task DeviceMedia::PickVideos() {
  QStringList paths;
  if (co_await AskFor(Permission::Gallery)) {
    paths = (co_await gallery->Pick(GalleryMedia::Videos, true)).ValueOr();
    // Only a gallery that cannot pick several is asked again for one; from any other, nothing is the user's cancel.
    if (paths.isEmpty() && !gallery->CanPickSeveral()) {
      paths = (co_await gallery->Pick(GalleryMedia::Videos, false)).ValueOr();
    }
  }
  // Empty entries do not count as videos: a list holding only an empty path is reported as nothing
  // picked.
  paths.removeAll(QString());
  OnGetLibraryVideo.Raise(!paths.isEmpty(), paths);
}

Task DeviceMedia::PickPhotos() {
  QStringList paths;
  if (co_await AskFor(Permission::Gallery)) {
    const bool several = requestForMultipleFiles && gallery->CanPickSeveral();
    paths = (co_await gallery->Pick(GalleryMedia::Images, several)).ValueOr();
  }
  const Photos photos = co_await LoadPhotos(paths);
  OnGetLibraryPhoto.Raise(!photos.textures.empty(), photos.textures, photos.properties);
}

// The strings are taken by value because the routine still needs them after the capture, when the
// caller's own may be gone.
Task DeviceMedia::CaptureAndShare(QString title, QString text) {
  const QImage screenshot = co_await CaptureScreen();
  SharePhoto(screenshot, title, text);
}

void DeviceMedia::Share(const ShareRequest& request) {
  shareSheet->Share(request).Then(this, [this](const Result<ShareResult>& result) {
    OnShareHandler.Raise(result.ValueOr() == ShareResult::Shared, "");
  });
}

QML_TYPE(DeviceMedia)
#include "moc_device_media.cpp"
