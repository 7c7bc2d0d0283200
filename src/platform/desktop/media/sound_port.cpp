/*
 * Joins the sound port to the media kit's sound device, which is created on the first recording or
 * playback and then kept as long as the port.
 */
#include "platform/desktop/media/sound_port.h"

#include "platform/media_kit.h"

namespace {

/// Loads the media module only once the port is first used.
class KitSoundPort : public ISoundPort {
 public:
  void SetRecording(bool recording) override {
    // Stopping a port that was never used must not load the module.
    if (recording || device) Device().SetRecording(recording);
  }
  void Play(const QByteArray& samples) override { Device().Play(samples); }

 private:
  ISoundDevice& Device() {
    if (!device) {
      device = MediaKit().OpenSound(
          SAMPLE_RATE, [this](const QByteArray& samples) { onRecorded.Raise(samples); },
          [](const QString& error) { Log::Warning(error); });
    }
    return *device;
  }

  std::unique_ptr<ISoundDevice> device;
};

}  // namespace

std::unique_ptr<ISoundPort> OpenDefaultSoundPort() { return std::make_unique<KitSoundPort>(); }
