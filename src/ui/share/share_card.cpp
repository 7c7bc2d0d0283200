/*
 * Saves one screenshot to a file and shares that file, at once if it is there or else when the
 * capture ends. Share leaves its message in waitingMessage, and TakeSnapshot picks it up at the
 * end, so a request made during a capture is served too. If several come in meanwhile, the last
 * message wins.
 */
#include "ui/share/share_card.h"

#include "core/screens/ui_system.h"
#include "engine/async/background.h"
#include "platform/settings.h"
#include "ui/media/i_device_media.h"
#include "ui/media/screen_capture.h"

namespace {

constexpr char SUBJECT[] = "TIRVO";

bool Save(const QImage& picture, const QString& path) {
  return QFileInfo(path).dir().mkpath(".") && picture.save(path);
}

}  // namespace

void ShareCard::Capture() {
  if (!imageCaptured && !snapshot.IsRunning()) snapshot = Run(TakeSnapshot());
}

void ShareCard::Share(const QString& message) {
  if (imageCaptured) return Inject<IDeviceMedia>()->ShareFile(ImagePath(), SUBJECT, message);
  waitingMessage = message;
  Capture();
}

QString ShareCard::ImagePath() { return QDir(Inject<Settings>()->dataDir).filePath("screenshot.png"); }

Task ShareCard::TakeSnapshot() {
  const Inject<IUISystem> uiSystem;
  Objects::SetActive(buttons, false);
  // The path is the same for every card, so an earlier card's picture must not linger there.
  QFile::remove(ImagePath());
  const QImage picture = co_await CaptureScreen();
  if (removesWatermark) uiSystem->ShowTirvoWatermark(false);
  imageCaptured = (co_await InBackground(std::bind_front(Save, picture, ImagePath()))).ValueOr(false);
  Objects::SetActive(buttons, true);

  // Emptied on failure as well, so that a later capture does not share on behalf of an old
  // request.
  const auto message = std::exchange(waitingMessage, std::nullopt);
  if (!imageCaptured) {
    uiSystem->ShowWarning("Something went wrong, please try again");
  } else if (message) {
    // Goes straight to the file this time, since imageCaptured is now true.
    Share(*message);
  }
}

QML_TYPE(ShareCard)
#include "moc_share_card.cpp"
