#pragma once

#include "platform/desktop/media/sound_port.h"

/// A microphone that a test speaks into, and a speaker that it listens to.
struct FakeSoundPort : ISoundPort {
  void SetRecording(bool on) override { recording = on; }
  void Play(const QByteArray& samples) override { played += samples; }
  void Speak(const QByteArray& samples) {
    if (recording) onRecorded.Raise(samples);
  }

  bool recording = false;
  QByteArray played;
};
