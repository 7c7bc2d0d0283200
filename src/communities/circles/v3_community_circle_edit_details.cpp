/*
 * Edits the title and privacy of a circle and creates, saves or deletes it. Setup copies the
 * circle and remembers its original values, against which UpdateButtons compares each change. All
 * three requests go through Submit, which tells the listener and closes only after success.
 */
#include "communities/circles/v3_community_circle_edit_details.h"

#include "core/events/community_events.h"
#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityCircleEditDetails::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityCircleEditDetailsArgs>(args);
  const bool isNew = opened.viewType != CircleViewType::EditCircle;
  // The opener must pass a circle even for a new one. The copy keeps abandoned edits out of the
  // opener's data.
  communityCircleData = MakeRef(*opened.circle);
  originalCommunityCircleTitle = communityCircleData->title;
  originalCommunityCirclePrivacy = communityCircleData->circlePrivacy;

  headerText->SetText(isNew ? "Add New Circle" : originalCommunityCircleTitle);
  createButton->SetActive(isNew);
  Objects::SetActive(membersPanel, isNew);
  Objects::SetActive(savePanel, !isNew);
  membersCountText->SetText(Format("{0} member(s) selected", communityCircleData->members.Count()));
  circleNameIF->SetText(originalCommunityCircleTitle);
  WirePrivacy(adminsOnlyToggle, CommunityCirclePrivacy::AdminsOnly);
  WirePrivacy(membersToggle, CommunityCirclePrivacy::CircleMembers);
  WirePrivacy(everyoneToggle, CommunityCirclePrivacy::Everyone);
  UpdateButtons();
}

void V3CommunityCircleEditDetails::WirePrivacy(Toggle* toggle, CommunityCirclePrivacy privacy) {
  // Set before subscribing, so the initial state does not run the handler.
  toggle->SetIsOn(privacy == originalCommunityCirclePrivacy);
  toggle->onValueChanged.Subscribe(this, [this, privacy](bool on) {
    // The toggle that goes off reports too; taking its value would overwrite the new choice.
    if (on) communityCircleData->circlePrivacy = privacy;
    UpdateButtons();
  });
}

void V3CommunityCircleEditDetails::OnCircleTitleChanged(const QString& text) {
  communityCircleData->title = text;
  UpdateButtons();
}

void V3CommunityCircleEditDetails::OnSubmitTitle() {
  Button* shown = createButton->isVisible() ? createButton : saveButton;
  if (shown->IsInteractable()) shown->Click();
}

void V3CommunityCircleEditDetails::UpdateButtons() {
  const QString& title = communityCircleData->title;
  createButton->SetInteractable(!title.isEmpty());
  // A changed privacy is enough by itself, so the button can be active with an empty title. That
  // is why OnSaveClicked checks the title again.
  saveButton->SetInteractable((!title.isEmpty() && title != originalCommunityCircleTitle) ||
                              communityCircleData->circlePrivacy != originalCommunityCirclePrivacy);
}

void V3CommunityCircleEditDetails::OnCreateClicked() {
  Run(Submit(Post(createCircleRequest).Body(CommunityCircleRequestData(*communityCircleData)),
             CommunityEvents::CIRCLE_CREATED));
}

void V3CommunityCircleEditDetails::OnSaveClicked() {
  if (communityCircleData->title.isEmpty()) return uiSystem->ShowWarning(EMPTY_TITLE);
  // The event carries the edited circle, so listeners can show it without fetching.
  Run(Submit(Post(editCircleDetailsRequest)
                 .With("circleId", communityCircleData->communityCircleId)
                 .Body(CommunityCircleRequestData(*communityCircleData)),
             CommunityEvents::CIRCLE_DETAILS_UPDATED, CommunityCircleArgs{communityCircleData}));
}

void V3CommunityCircleEditDetails::OnDeleteCircleClicked() {
  // Runs only from the Delete button of the notice; "Keep" has no action.
  const auto deleteCircle = [this] {
    Run(Submit(Delete(deleteCircleRequest).With("circleId", communityCircleData->communityCircleId),
               CommunityEvents::CIRCLE_DELETED));
  };
  Notices::Show(this, "Delete Circle?",
                "Any community content that is only visible to this circle will be inaccessible unless you change "
                "their privacy settings.",
                {{NoticeButton::Red, "Delete", deleteCircle}, {NoticeButton::Border, "Keep"}});
}

Task V3CommunityCircleEditDetails::Submit(RequestBuilder request, QString evName, Arg args) {
  // On failure the screen stays open with the edits kept and no event sent.
  if (!co_await Blocking(Here(request).Send())) co_return;
  SendEvent(evName, args);
  Close();
}

QML_TYPE(V3CommunityCircleEditDetails)

#include "moc_v3_community_circle_edit_details.cpp"
