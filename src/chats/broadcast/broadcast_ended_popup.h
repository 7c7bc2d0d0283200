#pragma once

#include "chats/broadcast/broadcast_screen_base.h"
#include "core/rest/request.h"

/// The summary that the host sees after a broadcast.
class BroadcastEndedPopup : public BroadcastScreenBase {
  Q_OBJECT
  FIELD(PathItemAsset*, getPostLikesRequest)
  FIELD(Label*, likesText)
  FIELD(QQuickItem*, likesObject)

 public:
  void Setup(const Args& args) override;
  /// The broadcast under this has nothing left to show, so it closes too.
  void Close() override;
  Q_INVOKABLE void OnPressProfile();
  Q_INVOKABLE void OnPressOpenLocation() { ShowWallOnMap(); }

 private:
  Task LoadLikes();
};
