#pragma once

#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "ui/list/cell.h"

/// A list cell that shows a post and reports to the list's owner.
class V3BasePost : public BaseCell, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT

 public:
  V3BasePost();
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

 protected:
  /// What the cell's pieces tell it; a subclass binds its own events here in its constructor.
  EventTable events;
};
