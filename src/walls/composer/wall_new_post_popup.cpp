/*
 * Collects a post in a draft, a token input and an attachment carousel, then uploads the
 * attachments and sends it all. Other screens answer through custom events, which change the draft
 * and refresh the header. Sending waits for the uploads, builds the body, posts it and, on
 * success, closes the composer. The closing event then carries the new post to the listeners.
 */
#include "walls/composer/wall_new_post_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/map/i_pins_manager.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/notices.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/walls_screens.h"
#include "platform/device.h"
#include "posts/post_events.h"
#include "walls/choices/checkin_panel.h"
#include "walls/composer/date_time_picker_popup.h"
#include "walls/wall_events.h"

namespace {

constexpr int MAX_ATTACHMENTS = 5;
constexpr double TURN_TO_NEW_PAGE_DELAY = 0.5;
/// Time to press cancel, even when there is nothing to upload.
constexpr double SEND_DELAY = 0.4;
constexpr double FOLLOW_UP_DELAY = 0.5;

Ref<PostCategoryData> FindCategory(PostCategoryType type) {
  return Inject<IUserProfile>()->PostCategories().Find([type](const auto& data) { return data->category == type; });
}

}  // namespace

// The input is filled before it is listened to, so its first change notice is not handled here;
// SetupUIElements() sets the button's state instead.
void WallNewPostPopup::Setup(const Args& args) {
  carousel->SetOneListener(this);
  ReadArguments(args);
  inputField->onValueChanged.Subscribe(this, &WallNewPostPopup::OnPostContentChanged);
  SetupUIElements();
}

void WallNewPostPopup::ReadArguments(const Args& args) {
  const auto opened = args.Opened<WallPanelNewPostArgs>();
  draft.wallData = opened.wall;
  draft.location = opened.position;
  draft.isOpenedFromCommunityWall = opened.openedFromCommunityWall;
  draft.communityData = opened.community;
  draft.categoryData = opened.category;
  if (!draft.categoryData) {
    // Without a given category, one is looked up in the user's profile. SetupUIElements()
    // dereferences the result when there is no community.
    draft.categoryData = FindCategory(draft.communityData ? PostCategoryType::Community : PostCategoryType::None);
  }
  draft.experienceData = opened.experienceType;
  // Clears a time that the type object may still carry, so the experience counts as having none
  // until the user picks one.
  if (draft.experienceData) draft.experienceData->experienceDateTime = QString();

  // The text of an earlier post wins over a text passed by the opener.
  inputField->SetRichText(opened.earlierPost ? opened.earlierPost->text : opened.text);
  initialSource = opened.source;
}

void WallNewPostPopup::SetupUIElements() {
  header->Show(draft);
  if (!draft.communityData) suggestedHashtags->ShowSuggestedHashtags(*draft.categoryData);
  OnPostContentChanged();
}

// Must run after each change of text or attachments: it shows the carousel only when it has views,
// and enables the button for media or non-blank text.
void WallNewPostPopup::OnPostContentChanged() {
  const bool hasMedia = !carousel->Views().empty();
  carousel->SetActive(hasMedia);
  createButton->SetInteractable(hasMedia || !IsBlank(inputField->Text()));
}

EventTable WallNewPostPopup::Events() {
  using namespace ComposerEvents;
  // The handlers run later, on an event, so building the table reads no other member.
  EventTable events;
  events
      .On<CreateFreePostArgs>(ON_LOCATION_CHANGED_EVENT,
                              [this](const CreateFreePostArgs& place) {
                                // The new wall replaces the old one even when it is null; the
                                // location is then what identifies the place.
                                draft.wallData = place.wallData;
                                draft.location = place.location;
                                SetupUIElements();
                                // Brings back the composer that OnPressChangeAddress() minimised.
                                Maximize();
                              })
      .On<DateTimePickerArgs>(DATETIME_PICKED_UP,
                              [this](const DateTimePickerArgs& picked) {
                                // The picker is opened only by OnPressChangeDateTime(), which
                                // already needs `experienceData`, so it is set here. The picked
                                // time is stored as text, which ExperienceTime() parses again.
                                draft.experienceData->experienceDateTime =
                                    FormatDate(picked.ToDateTime(), NewExperienceBodyData::DateTimeConvertFormat);
                                SetupUIElements();
                              })
      .On<CommunityPostPrivacyArgs>(CommunityEvents::CHANGE_PRIVACY,
                                    [this](const CommunityPostPrivacyArgs& privacy) {
                                      draft.privacy = privacy;
                                      header->Show(draft);
                                    })
      .On(ON_ABRUPT_CLOSE_EVENT, [this] { Close(); })
      .On(CHECKIN,
          [this] {
            // Set before sending, because the flag lets a post without text and attachments
            // through.
            draft.itsCheckinPost = true;
            OnPressedSendPost();
          })
      .On(AttachmentEvents::DELETE_ME,
          [this](QObject* sender) {
            // The event comes from the attachment itself, so its sender is the view to remove.
            carousel->Remove(qobject_cast<PostGraphicItemBase*>(sender));
            OnPostContentChanged();
          })
      .On(AttachmentEvents::UPLOAD_LIMIT, [this] { uiSystem->ShowMessage("File size is too large"); });
  return events;
}

void WallNewPostPopup::OnPressedCheckIn() {
  AskForAnswer(CheckinPanelArgs{.wall = draft.wallData, .point = draft.location});
}

void WallNewPostPopup::OnPressedPostLive() {
  uiSystem->Open(BroadcastArgs{.wall = draft.wallData, .position = draft.location}, true);
  Close();
}

void WallNewPostPopup::OnPressChangePrivacySettings() {
  // Only community posts have a privacy choice, so a press does nothing otherwise.
  if (!draft.communityData) return;
  uiSystem->Open(CommunityPostPrivacyScreenArgs{
      .listener = this, .community = draft.communityData, .current = draft.Visibility()});
}

void WallNewPostPopup::OnPressChangeDateTime() {
  AskForAnswer(PickDateTimeArgs{.start = draft.experienceData->experienceDateTime});
}

void WallNewPostPopup::OnPressChangeAddress() {
  // The composer is minimised rather than closed, so the draft survives while the user picks a
  // place.
  Minimize(1, false);
  SendEvent(ComposerEvents::ON_CHANGE_LOCATION_EVENT);
}

template <class R>
void WallNewPostPopup::AskForAnswer(R record) {
  // When no popup comes back there is nobody to listen to, and the request simply ends.
  if (auto* popup = uiSystem->Open<ICustomEventSender>(std::move(record), true)) popup->SetOneListener(this);
}

void WallNewPostPopup::AddFrom(CaptureOrLibrary source) {
  // Also reached at the start with the opener's source, where `Unknown` means that no pick was
  // asked for.
  if (source != CaptureOrLibrary::Capture && source != CaptureOrLibrary::Library) return;
  // Checked before the picker opens: with 4 attachments a pick can start, with 5 it cannot.
  if (carousel->Views().Count() >= MAX_ATTACHMENTS) return uiSystem->ShowMessage("Reached maximum attachments limit");
  Run(AddMedia(PickMedia(source)));
}

Task WallNewPostPopup::AddMedia(Async<List<PickedMedium>> picking) {
  const List<PickedMedium> media = co_await picking;
  // Covers a cancelled pick and a failed one, for which PickMedia has already shown its message.
  if (media.empty()) co_return;
  carousel->SetActive(true);
  // The old count is the index of the first new view: with 2 attachments present, the pager goes
  // to page 2, counted from 0.
  const int firstAdded = carousel->Views().Count();
  for (const PickedMedium& medium : media) carousel->Add(medium.type, medium.args);
  OnPostContentChanged();
  // Attachments can be deleted during this wait, so the count is compared again before turning the
  // page.
  co_await Seconds(TURN_TO_NEW_PAGE_DELAY);
  // Several picked at once show from the first, in the order that the picker numbered them.
  if (carousel->Views().Count() > firstAdded) carousel->Pager()->GoToScreen(firstAdded);
}

void WallNewPostPopup::OnPressedSendPost() {
  // `sending` holds the running task, and later its request too.
  if (Inject<IDevice>()->HasNetwork()) return sending.Start(WaitUploadingContentAndSendPost());
  Notices::Ask(GenericPopupType::ERROR, "Ooops", "There is no internet connection or bad network");
}

Task WallNewPostPopup::WaitUploadingContentAndSendPost() {
  const auto ids = co_await WaitForUploads(carousel->Views());
  // No value means that an upload failed; an empty list only means that there were no attachments.
  if (!ids) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
  // Checked again here, because the check-in path does not go through the button's enabled state.
  if (ids->empty() && IsBlank(inputField->Text()) && !draft.itsCheckinPost) {
    co_return uiSystem->ShowMessage("Your post is empty");
  }

  // Built before the delay, so later typing does not get into this post. The wall id and the point
  // are read after it.
  const NewExperienceBodyData body = draft.Body(inputField->RichText(), *ids);
  co_await Seconds(SEND_DELAY);
  const auto post = co_await Post(sendPostRequest)
                        .With("wallId", draft.WallId())
                        .With("point", draft.location)
                        .Body(body)
                        .Track(sending.request)
                        .As<PostData>();
  if (!post) co_return uiSystem->ShowMessage("Cannot send post for this wall");
  // Counted here, wherever the composer was opened from, so that the own profile shows it at once.
  if (const auto user = Inject<IUserProfile>()->UserInfo()) ++user->totalPosts;
  // Stored before OnPostSent(), which reads its id, and kept for the event in OnDestroyed().
  newPostData = *post;
  OnPostSent();
}

void WallNewPostPopup::OnPostSent() {
  const QString postId = newPostData->postId;
  const AttachmentViews& views = carousel->Views();
  // Each view gets the post's id followed by its index: "abc" becomes "abc0", "abc1" and so on.
  for (int i = 0; i < views.Count(); ++i) views[i]->SetPostId(postId + QString::number(i));
  uiSystem->ClosePopup(Constants::POPUP_NAME_CREATE_POST_AT_POSITION);
  // The draft is copied and the call detached, because this popup closes at once while the
  // follow-up runs half a second later.
  Detach(CallAfter(FOLLOW_UP_DELAY, [sent = draft, postId] { sent.ShowViewsAfterCreatingPost(postId); }));
  Inject<IPinsManager>()->RefreshWallPins(true);
  Close();
}

void WallNewPostPopup::OnDestroyed() {
  // Sent however the composer closes. When nothing was sent the post is null, so listeners have to
  // check it.
  SendEvent(PostEvents::CREATE_NEW_POST, WallNewPostArgs{newPostData});
  UIPopupBase::OnDestroyed();
}

QML_TYPE(WallNewPostPopup)
#include "moc_wall_new_post_popup.cpp"
