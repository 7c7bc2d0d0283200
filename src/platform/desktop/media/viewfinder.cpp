/*
 * Takes one photo or video at a time. The camera's pictures go straight to the view, while a
 * recording samples the latest one on its own timer. A finished capture, a cancel and a failed
 * write all end in `Finish`, which closes the devices and answers the promise, with an empty path
 * if nothing was kept.
 */
#include "platform/desktop/media/viewfinder.h"

#include <QUuid>

#include "platform/desktop/media/jpeg.h"
#include "platform/files.h"

namespace {

constexpr QSize CAMERA_SIZE(1280, 720);
constexpr int PHOTO_QUALITY = 92;

}  // namespace

Viewfinder::Viewfinder(ICameras& cameras, SoundPortFactory openSound, QString folder)
    : cameras(cameras), openSound(std::move(openSound)), folder(std::move(folder)) {
  movieTimer.setTimerType(Qt::PreciseTimer);
  connect(&movieTimer, &QTimer::timeout, this, &Viewfinder::RecordPicture);
}

Promise<QString, QString> Viewfinder::Begin(bool video) {
  Cancel();
  Promise<QString, QString> taken;
  request = taken;
  forVideo = video;
  OpenCamera();
  emit Changed();
  return taken;
}

void Viewfinder::OpenCamera() {
  const auto devices = cameras.Devices();
  // The request is already stored, so this answers it with an empty path.
  if (devices.empty()) return Cancel();
  canSwitch = devices.size() > 1;
  // Closes the old camera before the next is opened; the assignment alone would do it in the other
  // order.
  feed.reset();
  // The remainder keeps the index in range as it grows or cameras vanish: 3 with two cameras gives
  // 1.
  feed = cameras.Open(devices[cameraIndex % devices.size()].name, CAMERA_SIZE, AviMovie::FRAMES_PER_SECOND);
  feed->onFrame.Subscribe(this, &Viewfinder::Present);
}

void Viewfinder::SwitchCamera() {
  if (!IsOpen() || IsRecording()) return;
  ++cameraIndex;
  OpenCamera();
}

void Viewfinder::ShowOn(Picture* picture) {
  view = picture;
  if (feed) Present(feed->Frame());
}

void Viewfinder::Present(const QImage& picture) {
  if (view) view->SetFrame(picture);
}

void Viewfinder::PressShutter() {
  if (!feed || feed->Frame().isNull()) return;
  if (!forVideo) return Keep(EncodeJpeg(feed->Frame(), PHOTO_QUALITY), "jpg");
  movie ? Keep(movie->File(), "avi") : StartRecording();
}

void Viewfinder::StartRecording() {
  // Made before the sound starts, because the handler below writes into it.
  movie = AviMovie();
  sound = openSound();
  sound->onRecorded.Subscribe(this, [this](const QByteArray& samples) { movie->AddSound(samples); });
  sound->SetRecording(true);
  movieTimer.start(qRound(1000.0 / AviMovie::FRAMES_PER_SECOND));
  RecordPicture();
}

void Viewfinder::RecordPicture() {
  // A slow camera's picture is repeated and a fast one's are skipped, so the movie keeps its own
  // pace.
  movie->AddPicture(feed->Frame());
  emit Changed();
}

void Viewfinder::Keep(const QByteArray& content, const QString& suffix) {
  const QString path = QString("%1/%2.%3").arg(folder, QUuid::createUuid().toString(QUuid::Id128), suffix);
  Finish(Files::Write(path, content) ? path : QString());
}

void Viewfinder::Finish(const QString& path) {
  // Emptied first, so a second call does nothing and a handler may begin a new capture.
  auto taken = std::exchange(request, std::nullopt);
  if (!taken) return;
  // The timer and the sound stop before the movie goes, since both add to it.
  movieTimer.stop();
  sound.reset();
  movie.reset();
  feed.reset();
  Present({});
  emit Changed();
  taken->Resolve(path);
}

#include "moc_viewfinder.cpp"
