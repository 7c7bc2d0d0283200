/*
 * Shows a person with at most one control visible, chosen by friendship in view mode and by
 * membership in manage mode.
 */
#include "chats/older/ui_friend_block.h"

void UIFriendBlock::Setup(const Ref<UserProfileData>& data, ICustomEventListener* newListener, BlockType type,
                          bool isMember) {
  profileData = data;
  SetOneListener(newListener);
  name->SetText(data->name);
  picture->Load(data->profilePicture);
  type == BlockType::View ? SetViewMode() : SetManageMode(isMember);
}

void UIFriendBlock::SetViewMode() {
  using enum UserFriendshipStatus;
  const auto status = profileData->friendshipStatus;
  // Friends need no control, so null hides all four; any status besides None and Friends shows the
  // pending mark.
  ShowOnly(status == None ? addFriendButton : status == Friends ? nullptr : pendingMark);
}

void UIFriendBlock::ShowOnly(QQuickItem* control) {
  for (QQuickItem* each : {addFriendButton, pendingMark, inviteButton, removeButton}) each->setVisible(each == control);
}

void UIFriendBlock::Act(const QString& evName, QQuickItem* thenShown) {
  // The row changes before the listener hears of it, so a listener that sets another mode through
  // the block has the last word.
  ShowOnly(thenShown);
  SendEvent(evName, MembersArgs{profileData, this});
}

QML_TYPE(UIFriendBlock)
#include "moc_ui_friend_block.cpp"
