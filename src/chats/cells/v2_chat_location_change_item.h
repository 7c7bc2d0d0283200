#pragma once

#include "chats/cells/chat_place_item.h"
#include "core/events/event_table.h"

/// The line that tells where the chat's pin was put, with a picture of the place.
class V2ChatLocationChangeItem : public ChatPlaceItem {
  Q_OBJECT
  FIELD(Label*, locationSetText)
  FIELD(Label*, locationText)
  FIELD(QQuickItem*, defaultImagePanel)

 public:
  void SetData(const Ref<PostData>& post, const Ref<SimpleWallData>& wall);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void ProfileImageClicked() { OpenProfile(postData->userInfo); }
  Q_INVOKABLE void OnLocationClicked();

 protected:
  void ShowAddress(const QString& address) override;

 private:
  /// What it does with the events that it hears.
  EventTable Events();

  EventTable events = Events();
};
