#pragma once

#include "core/data/conversation_data.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/share/share_card.h"

/// A card over the chat's place on the map, shared as a picture with the invitation link. Opened with
/// `ChatLocationShareArgs`.
class ChatLocationSharePopup : public UIPopupBase {
  Q_OBJECT
  FIELD(ShareCard*, card)
  FIELD(Button*, shareButton)
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, profileNameText)
  FIELD(Label*, inviteText)
  FIELD(Label*, addressText)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  Q_INVOKABLE void OnPressShare();
  Q_INVOKABLE void OnPressExit() { Close(); }

 private:
  Ref<ConversationData> conversationData;
  Ref<UserProfileData> userData;
};
