/*
 * Saves edits to a community through one shared path: a form fills a copy, SaveRecord sends it
 * and, once accepted, writes it into the shared record, and Finish tells the listener and closes.
 */
#include "communities/manage/community_editors.h"

#include "core/events/community_events.h"
#include "core/screens/records/communities_screens.h"

Async<bool> CommunityEditor::SaveRecord(CommunityData edited) {
  // On failure the shared record stays untouched.
  if (!co_await Blocking(Here(Post(editCommunityRequest)).Body(edited).Send())) {
    uiSystem->ShowMessage(SERVER_ERROR);
    co_return false;
  }
  *communityData = edited;
  co_return true;
}

void CommunityEditor::Finish() {
  SendEvent(CommunityEvents::DETAILS_CHANGED, CommunityArgs{communityData});
  Close();
}

void V3CommunityDetailsManage::Setup(const Args& args) {
  TakeOpened<CommunityDetailsManageArgs>(args);
  imagePicker->Show(communityData->image);
  colorPicker->Show(communityData->color);
  nameInputField->SetText(communityData->title);
  handleInputField->SetText(communityData->communityHandle);
  descriptionInputField->SetText(communityData->description);
}

Task V3CommunityDetailsManage::Save() {
  if (nameInputField->Text().isEmpty()) co_return uiSystem->ShowWarning(EMPTY_TITLE);
  CommunityData edited = *communityData;
  edited.title = nameInputField->Text();
  edited.description = descriptionInputField->Text();
  edited.color = colorPicker->Color();
  if (!co_await SaveRecord(edited)) co_return;
  // The upload comes after the save, because SaveRecord overwrites the whole record and would put
  // the old image address back. If the upload fails, the form stays open although the other edits
  // are already stored.
  if (!imagePicker->HasNewImage() || co_await imagePicker->Upload(communityData)) Finish();
}

void V3CommunityPrivacyManage::Setup(const Args& args) {
  TakeOpened<CommunityPrivacyManageArgs>(args);
  privacyPicker->SetPrivacy(communityData->privacy);
}

Task V3CommunityPrivacyManage::Save() {
  // An unchanged level closes the form without a request or an event.
  if (privacyPicker->Privacy() == communityData->privacy) co_return Close();
  CommunityData edited = *communityData;
  edited.privacy = privacyPicker->Privacy();
  if (co_await SaveRecord(edited)) Finish();
}

QML_TYPE(V3CommunityDetailsManage)
QML_TYPE(V3CommunityPrivacyManage)

#include "moc_community_editors.cpp"
