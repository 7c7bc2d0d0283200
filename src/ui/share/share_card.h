#pragma once

#include "engine/scene/component.h"

/// Takes one picture of the screen while it shows a card, and hands that to the share sheet as often as asked.
class ShareCard : public Component {
  Q_OBJECT
  /// The card's buttons: left out of the picture, and shown once it has been taken.
  LIST_FIELD(QQuickItem, buttons)
  /// Takes the logo watermark off the screen after the picture.
  OPTIONAL_FIELD(bool, removesWatermark, false)

 public:
  /// Takes the picture, unless that is done or under way.
  void Capture();
  /// Shares the picture with this text, taking it first if need be.
  void Share(const QString& message);

  bool IsCaptured() const { return imageCaptured; }
  static QString ImagePath();

 private:
  Task TakeSnapshot();

  Routine snapshot;
  std::optional<QString> waitingMessage;
  bool imageCaptured = false;
};
