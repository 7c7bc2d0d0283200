#include "walls/board/wall_new_post_block.h"

#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "posts/post_events.h"
#include "walls/board/wall_header.h"
#include "walls/choices/checkin_panel.h"
#include "walls/composer/media_picker.h"

void WallNewPostBlock::OnCreated() {
  Inject<IUserProfile>()->ObserveProfilePicture(
      this, [this](const QImage& picture) { profileIconForNewPost->SetTexture(picture); });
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

bool WallNewPostBlock::RequireWall() const {
  if (!wallData) uiSystem->ShowMessage(WallHeader::NO_WALL);
  return static_cast<bool>(wallData);
}

void WallNewPostBlock::OnPressedNewCapturePost() { OpenComposer(CaptureOrLibrary::Capture); }

void WallNewPostBlock::OnPressedNewLibraryPost() { OpenComposer(CaptureOrLibrary::Library); }

void WallNewPostBlock::OpenComposer(const Arg& mediaSource) {
  if (!RequireWall()) return;
  Args args{wallData, location, nullptr, textInputField->RichText()};
  if (!mediaSource.IsNone()) args.Add(mediaSource);
  auto* composer = uiSystem->ShowPopup<ICustomEventSender>(Constants::POPUP_NAME_WALLPANEL_NEWPOST, true, args);
  if (composer) composer->SetOneListener(listener);
}

void WallNewPostBlock::OnPressedCheckIn() {
  if (!RequireWall()) return;
  auto* panel = uiSystem->ShowPopup<CheckinPanel>(Constants::POPUP_NAME_CHECKIN_PANEL_V2, true, {wallData, location});
  if (panel) panel->SetOneListener(this);
}

void WallNewPostBlock::OnPressedSendTextPost() {
  if (RequireWall()) Run(Send({.text = textInputField->RichText()}, uiSystem->Busy()));
}

void WallNewPostBlock::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName != CheckinPanel::EVENT_CHECKIN || !RequireWall()) return;
  const NewPostBodyData body{
      .text = "", .privacyOptions = args.Get<CheckinArgs>().value().privacyOptions, .checkin = true};
  Log::Info("Wall id: " + wallData->id + ", Request body: " + Json::Write(body));
  Run(Send(body, {}));
}

Task WallNewPostBlock::Send(NewPostBodyData body, ScopeGuard busy) {
  const auto post = co_await Post(sendPostRequest).With("wallId", wallData->id).Body(body).As<PostData>();
  busy.Release();
  if (!post) co_return uiSystem->ShowMessage("Cannot send post for this wall");
  if (const auto user = Inject<IUserProfile>()->UserInfo()) ++user->totalPosts;
  SendEvent(PostEvents::CREATE_NEW_POST, WallNewPostArgs{*post});
}

QML_TYPE(WallNewPostBlock)
#include "moc_wall_new_post_block.cpp"
