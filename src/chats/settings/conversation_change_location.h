/*
 * Declares the screen that ties its continue button to the address lookup and hands the last
 * reported point to the move.
 */
#pragma once

#include "chats/messages/chat_place_picker.h"
#include "core/data/conversation_data.h"
#include "engine/widgets/button.h"

/// Moves a chat's pin to the middle of the map. Opened with `ConversationsChangeLocationArgs`.
class ConversationChangeLocation : public ChatPlacePicker {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequestFromWallId)
  FIELD(PathItemAsset*, postChangeLocationRequest)
  FIELD(Button*, continueButton)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  // The point is passed by value, so map movement during the requests does not change the target.
  Q_INVOKABLE void OnPressContinue() { Run(MoveChat(lastLatLong)); }

 protected:
  // A starting lookup reports null and locks the button; it opens again once the wall of the
  // current point is found.
  void OnPlaceChanged(const Ref<WallData>& wall) override { continueButton->SetInteractable(static_cast<bool>(wall)); }

 private:
  Task GoToChat(Ref<WallData> wall);
  Task MoveChat(LatLong point);
  void GiveUp(const RequestFailure& failure);

  Ref<ConversationData> conversationData;
};
