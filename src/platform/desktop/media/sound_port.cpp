#include "platform/desktop/media/sound_port.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

namespace {

QAudioFormat Format() {
  QAudioFormat format;
  format.setSampleRate(ISoundPort::SAMPLE_RATE);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

qint64 WholeSamples(qint64 bytes) { return bytes - bytes % ISoundPort::SAMPLE_SIZE; }

class QtSoundPort : public QObject, public ISoundPort {
 public:
  void SetRecording(bool recording) override {
    if (!recording) return microphone.reset();
    if (microphone || QMediaDevices::defaultAudioInput().isNull()) return;
    microphone = std::make_unique<QAudioSource>(Format());
    QIODevice* input = microphone->start();
    if (!input) return Log::Warning("The microphone cannot be opened");
    connect(input, &QIODevice::readyRead, this, [this, input] {
      if (const QByteArray samples = input->readAll(); !samples.isEmpty()) onRecorded.Raise(samples);
    });
  }

  /// What does not fit into the speaker's buffer is dropped, so that the sound never falls behind.
  void Play(const QByteArray& samples) override {
    if (!speaker && !QMediaDevices::defaultAudioOutput().isNull()) {
      speaker = std::make_unique<QAudioSink>(Format());
      speaker->setBufferSize(SAMPLE_RATE * SAMPLE_SIZE / 2);
      output = speaker->start();
    }
    if (output) output->write(samples.left(WholeSamples(std::min(samples.size(), speaker->bytesFree()))));
  }

 private:
  std::unique_ptr<QAudioSource> microphone;
  std::unique_ptr<QAudioSink> speaker;
  QPointer<QIODevice> output;
};

}  // namespace

std::unique_ptr<ISoundPort> OpenDefaultSoundPort() { return std::make_unique<QtSoundPort>(); }
