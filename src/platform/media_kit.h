#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cameras.h"

/// A video file that plays. What it reports comes through the main thread's event loop, never from inside a call.
class IMovie {
 public:
  struct Handlers {
    std::function<void(const QImage&)> onFrame;
    std::function<void(const QString&)> onError;
    std::function<void()> onEnded;
  };

  virtual ~IMovie() = default;

  /// A paused movie still shows the picture at its position.
  virtual void SetPlaying(bool playing) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void Rewind() = 0;
};

/// A running camera; destroying it switches the camera off.
class IVideoInput {
 public:
  virtual ~IVideoInput() = default;

  virtual void SetPaused(bool paused) = 0;
};

/// The default microphone and speaker, each opened on first use; one that is missing is silent. Sound is one channel
/// of 16-bit samples.
class ISoundDevice {
 public:
  virtual ~ISoundDevice() = default;

  virtual void SetRecording(bool recording) = 0;
  /// What does not fit into the speaker's buffer is dropped, so that the sound never falls behind.
  virtual void Play(const QByteArray& samples) = 0;
};

/// The computer's video, cameras and sound. They live in a module of their own, since the libraries behind them take
/// several milliseconds to load, which no start should pay for when it plays nothing.
class IMediaKit {
 public:
  using Pictures = std::function<void(const QImage&)>;
  using Errors = std::function<void(const QString&)>;

  virtual ~IMediaKit() = default;

  /// An absolute path or a resource (":/...").
  virtual std::unique_ptr<IMovie> OpenMovie(const QString& path, const IMovie::Handlers& handlers) = 0;
  virtual std::vector<CameraDevice> Cameras() const = 0;
  /// The camera of that name, in the format nearest to the wishes; null when there is none.
  virtual std::unique_ptr<IVideoInput> OpenCamera(const QString& name, QSize size, int framesPerSecond,
                                                  Pictures onFrame, Errors onError) = 0;
  virtual std::unique_ptr<ISoundDevice> OpenSound(int sampleRate, std::function<void(const QByteArray&)> onRecorded,
                                                  Errors onError) = 0;
};

/// What the media module and the program that loads it agree on.
namespace MediaKitModule {

constexpr auto NAME = "tirvo-media";
/// Makes the kit, which the caller then owns.
constexpr auto FACTORY = "MakeMediaKit";
using Factory = IMediaKit* (*)();

}  // namespace MediaKitModule

/// The kit, from its module, which is loaded on the first call.
IMediaKit& MediaKit();
