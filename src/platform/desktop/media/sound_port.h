#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "engine/base/event.h"

/// A microphone and a speaker. Sound is one channel of 16-bit samples at `SAMPLE_RATE`.
class ISoundPort {
 public:
  static constexpr int SAMPLE_RATE = 16000;
  static constexpr int SAMPLE_SIZE = 2;

  virtual ~ISoundPort() = default;

  virtual void SetRecording(bool recording) = 0;
  virtual void Play(const QByteArray& samples) = 0;

  Event<QByteArray> onRecorded;
};

using SoundPortFactory = std::function<std::unique_ptr<ISoundPort>()>;

/// The computer's default microphone and speaker, each opened on first use; one that is missing is silent.
std::unique_ptr<ISoundPort> OpenDefaultSoundPort();
