/*
 * Gathers the picker's changes while the user edits and sends them when Save is pressed. `Record`
 * folds repeated changes of a type into one, so at most one request per type goes out.
 */
#include "communities/types/v3_community_experience_manage.h"

#include "core/events/community_events.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityExperienceManage::Setup(const Args& args) {
  TakeOpened<CommunityExperienceManageArgs>(args);
  typePicker->Show(communityData->experienceTypes);
  typePicker->onChanged.Subscribe(this, &V3CommunityExperienceManage::Record);
}

void V3CommunityExperienceManage::Record(const CommunityNewTypeArgs& change) {
  const int index = changes.FindIndex([&](const auto& earlier) { return earlier.data == change.data; });
  if (index < 0) {
    // A type added and deleted again before saving is unknown to the server, so both changes
    // vanish. Otherwise the latest change wins: Edit followed by Delete leaves just Delete.
    changes.push_back(change);
  } else if (change.changeType == ChangeType::Delete && changes[index].changeType == ChangeType::New) {
    changes.RemoveAt(index);
  } else {
    changes[index] = change;
  }
}

RequestPromise<> V3CommunityExperienceManage::SendChange(const CommunityNewTypeArgs& change) {
  const QString typeId = PercentEncode(change.data->communityExperienceTypeId);
  switch (change.changeType) {
    case ChangeType::New: return Here(Post(addExperienceRequest)).Body(*change.data).Send();
    case ChangeType::Edit: return Here(Post(editExperienceRequest)).With("typeId", typeId).Body(*change.data).Send();
    default: return Here(Delete(deleteExperienceRequest)).With("typeId", typeId).Send();
  }
}

Task V3CommunityExperienceManage::Save() {
  if (changes.empty()) co_return;
  const auto busy = uiSystem->Busy();
  List<RequestPromise<>> requests;
  // All requests are started before the first is awaited, so none may depend on another's result.
  for (const auto& change : changes) requests.push_back(SendChange(change));

  int saved = 0;
  for (const auto& request : requests) {
    if (co_await Blocking(request)) ++saved;
  }
  // Both can apply: if 2 of 3 requests succeed, the error is shown and the listener is still told
  // to reload.
  if (saved < requests.Count()) uiSystem->ShowMessage(SERVER_ERROR);
  if (saved > 0) SendEvent(CommunityEvents::DATA_RELOAD);
  Close();
}

QML_TYPE(V3CommunityExperienceManage)

#include "moc_v3_community_experience_manage.cpp"
