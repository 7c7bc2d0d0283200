/*
 * Declares the camera screen that QML shows and drives through properties and invokable methods.
 * Its state lies in optional members instead of flags: a stored request means the screen is open,
 * a movie means it is recording.
 */
#pragma once

#include <QPointer>
#include <QTimer>
#include <optional>

#include "engine/widgets/picture.h"
#include "platform/cameras.h"
#include "platform/desktop/media/avi_movie.h"
#include "platform/desktop/media/sound_port.h"
#include "platform/media_sources.h"

/// The desktop's camera screen, which covers the app until the user has taken something or backed out.
class Viewfinder : public QObject, public ICameraCapture {
  Q_OBJECT
  Q_PROPERTY(bool open READ IsOpen NOTIFY Changed)
  Q_PROPERTY(bool forVideo MEMBER forVideo NOTIFY Changed)
  Q_PROPERTY(bool recording READ IsRecording NOTIFY Changed)
  Q_PROPERTY(int seconds READ Seconds NOTIFY Changed)
  Q_PROPERTY(bool canSwitch MEMBER canSwitch NOTIFY Changed)

 public:
  /// What is taken goes into `folder`.
  Viewfinder(ICameras& cameras, SoundPortFactory openSound, QString folder);

  Promise<QString, QString> TakePicture() override { return Begin(false); }
  Promise<QString, QString> RecordVideo() override { return Begin(true); }

  bool IsOpen() const { return request.has_value(); }
  bool IsRecording() const { return movie.has_value(); }
  // Counted from the pictures, 15 to a second: 44 of them give 2.
  int Seconds() const { return movie ? movie->PictureCount() / AviMovie::FRAMES_PER_SECOND : 0; }

  Q_INVOKABLE void ShowOn(Picture* picture);
  /// Takes the picture, or starts or ends the recording.
  Q_INVOKABLE void PressShutter();
  // Does nothing while closed or recording.
  Q_INVOKABLE void SwitchCamera();
  Q_INVOKABLE void Cancel() { Finish({}); }

 signals:
  // Also raised for each recorded picture, which keeps `seconds` up to date.
  void Changed();

 private:
  Promise<QString, QString> Begin(bool video);
  void OpenCamera();
  void Present(const QImage& picture);
  void StartRecording();
  void RecordPicture();
  void Keep(const QByteArray& content, const QString& suffix);
  void Finish(const QString& path);

  // Not owned, so it must outlive the viewfinder.
  ICameras& cameras;
  // Called anew for each recording, so taking photos never opens the microphone.
  SoundPortFactory openSound;
  QString folder;
  std::optional<Promise<QString, QString>> request;
  bool forVideo = false;
  bool canSwitch = false;
  // Kept between captures, so the next one opens with the camera last chosen.
  size_t cameraIndex = 0;
  std::unique_ptr<ICameraFeed> feed;
  std::unique_ptr<ISoundPort> sound;
  std::optional<AviMovie> movie;
  QTimer movieTimer;
  // Becomes null when the picture item is destroyed, and `Present` then skips it.
  QPointer<Picture> view;
};
