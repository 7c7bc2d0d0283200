#pragma once

#include "core/events/custom_event.h"
#include "ui/list/cell.h"

/// A list cell that shows a post and reports to the list's owner.
class V3BasePost : public BaseCell, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT

 public:
  /// Passes on that a video of the cell plays or stops, with the video's view as the sender.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
};
