/*
 * Offers three ways to post on a wall: the composer, the typed text, and a check-in. Text and
 * check-ins end in Send, which reports the new post to the listener; the composer is given that
 * listener directly, so its events do not pass through here. Until SetWall has given a wall, each
 * way stops at RequireWall.
 */
#include "walls/board/wall_new_post_block.h"

#include "core/helpers/constants.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/records/walls_screens.h"
#include "posts/post_events.h"
#include "walls/board/wall_header.h"
#include "walls/choices/checkin_panel.h"
#include "walls/composer/media_picker.h"

void WallNewPostBlock::OnCreated() {
  Inject<IUserProfile>()->ObserveProfilePicture(
      this, [this](const QImage& picture) { profileIconForNewPost->SetTexture(picture); });
  // The handler below runs only on a change, so the button's first state is set here.
  sendPostButton->setVisible(false);
  textInputField->onValueChanged.Subscribe(this, [this](const QString& text) {
    sendPostButton->setVisible(!IsBlank(text));
    ReloadOwnCell();
  });
}

void WallNewPostBlock::SetWall(const Ref<WallData>& wall, const LatLongAltitude& point) {
  wallData = wall;
  location = point;
}

// Shows the message itself when there is no wall, so callers need only return.
bool WallNewPostBlock::RequireWall() const {
  if (!wallData) uiSystem->ShowMessage(WallHeader::NO_WALL);
  return static_cast<bool>(wallData);
}

void WallNewPostBlock::OnPressedNewCapturePost() { OpenComposer(CaptureOrLibrary::Capture); }

void WallNewPostBlock::OnPressedNewLibraryPost() { OpenComposer(CaptureOrLibrary::Library); }

void WallNewPostBlock::OpenComposer(CaptureOrLibrary mediaSource) {
  if (!RequireWall()) return;
  auto* composer = uiSystem->Open<ICustomEventSender>(
      WallPanelNewPostArgs{
          .wall = wallData, .position = location, .text = textInputField->RichText(), .source = mediaSource},
      true);
  if (composer) composer->SetOneListener(listener);
}

void WallNewPostBlock::OnPressedCheckIn() {
  if (!RequireWall()) return;
  auto* panel = uiSystem->Open<CheckinPanel>(CheckinPanelArgs{.wall = wallData, .point = location}, true);

  // The panel reports to this block and not to the outer listener, because its choice has still to
  // be sent; Events does that.
  if (panel) panel->SetOneListener(this);
}

void WallNewPostBlock::OnPressedSendTextPost() {
  // The busy guard is made here and handed to Send, which holds it until the reply.
  if (RequireWall()) Run(Send({.text = textInputField->RichText()}, uiSystem->Busy()));
}

EventTable WallNewPostBlock::Events() {
  EventTable events;
  events.On<CheckinArgs>(ComposerEvents::CHECKIN, [this](const CheckinArgs& checkin) {
    // SetWall may have been called while the panel was open, so the wall is checked again.
    if (!RequireWall()) return;
    const NewPostBodyData body{.text = "", .privacyOptions = checkin.privacyOptions, .checkin = true};
    Log::Info("Wall id: " + wallData->id + ", Request body: " + Json::Write(body));
    // The guard is empty, so a check-in is sent without the busy state.
    Run(Send(body, {}));
  });
  return events;
}

// Both parameters are taken by value, because the coroutine goes on after its caller has returned.
Task WallNewPostBlock::Send(NewPostBodyData body, ScopeGuard busy) {
  const auto post = co_await Post(sendPostRequest).With("wallId", wallData->id).Body(body).As<PostData>();
  // Released before the outcome is handled, so that neither the message nor the event comes during
  // the busy state.
  busy.Release();
  if (!post) co_return uiSystem->ShowMessage("Cannot send post for this wall");
  // Raises the local count to match the new post; without user data there is nothing to raise.
  if (const auto user = Inject<IUserProfile>()->UserInfo()) ++user->totalPosts;
  SendEvent(PostEvents::CREATE_NEW_POST, WallNewPostArgs{*post});
}

QML_TYPE(WallNewPostBlock)
#include "moc_wall_new_post_block.cpp"
