#pragma once

#include "core/data/wall_data.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"

/// Offers a place's public wall and the user's chats that are pinned there.

class WallChoicesPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, getConversationDatasRequest)
  FIELD(QQmlComponent*, conversationBtnTemplate)
  FIELD(QQuickItem*, scrollObject)
  FIELD(QQuickItem*, scrollContent)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressPublicWall();
  void OnPressConversationWall(const Ref<ConversationData>& chat);

 private:
  Task AddChat(QString conversationId);

  Ref<WallData> wallData;
};
