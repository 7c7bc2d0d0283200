// The media module: Qt Multimedia behind the kit's interfaces. It needs nothing of the program but those.

#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media_kit.h"

namespace {

// Plays one movie and hands out its pictures as images, with errors and the end reported through
// the same handlers.
class QtMovie : public IMovie {
 public:
  // The handlers are copied into the connections, so that one which closes the movie outlives its own call.
  QtMovie(const QString& path, const Handlers& handlers) {
    // A child of the player and the context of the connections below, so they end together with
    // the player.
    auto* sink = new QVideoSink(&player);
    player.setVideoSink(sink);
    // Qt's audio thread crashes on an output that has no device.
    if (!QMediaDevices::defaultAudioOutput().isNull()) player.setAudioOutput(new QAudioOutput(&player));
    // Queued through the sink, so that nothing of a closed video arrives and no handler runs inside Qt's player.
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink,
        [onFrame = handlers.onFrame](const QVideoFrame& frame) {
          // A frame that cannot be turned into an image is skipped.
          if (const QImage picture = frame.toImage(); !picture.isNull()) onFrame(picture);
        },
        Qt::QueuedConnection);
    QObject::connect(
        &player, &QMediaPlayer::errorOccurred, sink,
        [onError = handlers.onError](auto, const QString& text) { onError(text); }, Qt::QueuedConnection);
    QObject::connect(
        &player, &QMediaPlayer::mediaStatusChanged, sink,
        [onEnded = handlers.onEnded](QMediaPlayer::MediaStatus status) {
          // The signal also reports loading and buffering, which are of no interest here.
          if (status == QMediaPlayer::EndOfMedia) onEnded();
        },
        Qt::QueuedConnection);
    // A leading colon marks a Qt resource: ":/intro.mp4" becomes "qrc:/intro.mp4". Any other path
    // is a file on disk.
    player.setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
  }

  void SetPlaying(bool playing) override { playing ? player.play() : player.pause(); }
  void SetMuted(bool muted) override {
    // Without a sound device the player has no output, and there is nothing to mute.
    if (QAudioOutput* audio = player.audioOutput()) audio->setMuted(muted);
  }
  void Rewind() override { player.setPosition(0); }

 private:
  QMediaPlayer player;
};

/// The format nearest to `size` among those that are fast enough, or else among all.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize size, int framesPerSecond) {
  const QList<QCameraFormat> formats = device.videoFormats();
  const auto nearest = std::ranges::min_element(formats, {}, [&](const QCameraFormat& format) {
    const QSize gap = format.resolution() - size;
    // Pairs compare by their first part, and false sorts before true, so speed outweighs size. For
    // 1280 by 720 at 15 a second, 640 by 480 at 30 scores (false, 880) and beats 1920 by 1080 at
    // 30 with (false, 1000); 1280 by 720 at 10 scores (true, 0) and loses to both. Rounding lets
    // 14.99 pass as 15.
    return std::pair(qRound(format.maxFrameRate()) < framesPerSecond, std::abs(gap.width()) + std::abs(gap.height()));
  });
  // A camera that lists no formats gets an empty one.
  return nearest == formats.end() ? QCameraFormat() : *nearest;
}

// Feeds a camera's pictures to a handler through a capture session and a sink. The handlers are
// connected before the camera starts, so neither its first picture nor an error on starting is
// missed.
class QtVideoInput : public QObject, public IVideoInput {
 public:
  QtVideoInput(const QCameraDevice& device, const QCameraFormat& format, IMediaKit::Pictures onFrame,
               const IMediaKit::Errors& onError)
      : camera(device) {
    connect(&sink, &QVideoSink::videoFrameChanged, this, [onFrame = std::move(onFrame)](const QVideoFrame& frame) {
      if (const QImage picture = frame.toImage(); !picture.isNull()) onFrame(picture);
    });
    connect(&camera, &QCamera::errorOccurred, this, [this, onError] { onError(camera.errorString()); });
    camera.setCameraFormat(format);
    session.setCamera(&camera);
    session.setVideoSink(&sink);
    camera.start();
  }
  ~QtVideoInput() override {
    // Cut off first, so that stopping the camera cannot deliver a picture to an object being
    // destroyed.
    sink.disconnect(this);
    camera.stop();
  }

  // Pausing switches the camera itself off, and resuming starts it again.
  void SetPaused(bool paused) override { camera.setActive(!paused); }

 private:
  QCamera camera;
  QVideoSink sink;
  // Declared last and so destroyed first, while the camera and the sink it joins still exist.
  QMediaCaptureSession session;
};

// Records and plays one channel of 16-bit samples. The microphone exists from the start of a
// recording until it is stopped; the speaker is created by the first `Play` that finds an output
// device and is then kept.
class QtSoundDevice : public QObject, public ISoundDevice {
 public:
  QtSoundDevice(int sampleRate, std::function<void(const QByteArray&)> onRecorded, IMediaKit::Errors onError)
      : onRecorded(std::move(onRecorded)), onError(std::move(onError)) {
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
  }

  void SetRecording(bool recording) override {
    if (!recording) return microphone.reset();
    // A second start leaves the running recording alone, and without a microphone nothing happens
    // and no error is reported.
    if (microphone || QMediaDevices::defaultAudioInput().isNull()) return;
    microphone = std::make_unique<QAudioSource>(format);
    QIODevice* input = microphone->start();
    if (!input) return onError("The microphone cannot be opened");
    connect(input, &QIODevice::readyRead, this, [this, input] {
      if (const QByteArray samples = input->readAll(); !samples.isEmpty()) onRecorded(samples);
    });
  }

  void Play(const QByteArray& samples) override {
    // Checked again on each call while there is no speaker, so one plugged in later is used from
    // then on.
    if (!speaker && !QMediaDevices::defaultAudioOutput().isNull()) {
      speaker = std::make_unique<QAudioSink>(format);
      // At 16000 samples a second, half a second is 8000 samples or 16000 bytes.
      speaker->setBufferSize(format.bytesForDuration(HALF_A_SECOND));
      output = speaker->start();
    }
    if (!output) return;
    // What does not fit is dropped instead of waiting, so playback never lags by more than the
    // buffer holds. The cut falls between samples: with 1001 bytes free, 1000 are written, as half
    // a sample would shift all that follow.
    const qint64 fits = std::min(samples.size(), speaker->bytesFree());
    output->write(samples.left(fits - fits % format.bytesPerFrame()));
  }

 private:
  // In microseconds, as `bytesForDuration` expects.
  static constexpr qint64 HALF_A_SECOND = 500'000;

  std::function<void(const QByteArray&)> onRecorded;
  IMediaKit::Errors onError;
  QAudioFormat format;
  std::unique_ptr<QAudioSource> microphone;
  std::unique_ptr<QAudioSink> speaker;
  // Becomes null if Qt deletes the device, so `Play` returns instead of writing to it.
  QPointer<QIODevice> output;
};

class QtMediaKit : public IMediaKit {
 public:
  std::unique_ptr<IMovie> OpenMovie(const QString& path, const IMovie::Handlers& handlers) override {
    return std::make_unique<QtMovie>(path, handlers);
  }

  std::vector<CameraDevice> Cameras() const override {
    std::vector<CameraDevice> devices;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
      // A webcam does not say where it points, and nearly always points at the user.
      devices.push_back({device.description(), device.position() != QCameraDevice::BackFace});
    }
    return devices;
  }

  std::unique_ptr<IVideoInput> OpenCamera(const QString& name, QSize size, int framesPerSecond, Pictures onFrame,
                                          Errors onError) override {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
      // Cameras are told apart by description alone, so of two with the same one the first is
      // opened.
      if (device.description() != name) continue;
      return std::make_unique<QtVideoInput>(device, NearestFormat(device, size, framesPerSecond), std::move(onFrame),
                                            onError);
    }
    return nullptr;
  }

  std::unique_ptr<ISoundDevice> OpenSound(int sampleRate, std::function<void(const QByteArray&)> onRecorded,
                                          Errors onError) override {
    return std::make_unique<QtSoundDevice>(sampleRate, std::move(onRecorded), std::move(onError));
  }
};

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded module. The caller owns
// the new kit.
extern "C" Q_DECL_EXPORT IMediaKit* MakeMediaKit() { return new QtMediaKit; }
