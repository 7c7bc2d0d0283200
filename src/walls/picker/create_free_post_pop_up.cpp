/*
 * Lets the user aim a pin at the map, shows the address under it and, on confirmation, opens the
 * composer or the community screen, or creates a chat. A new point drops the previous lookup and
 * disables the buttons until the next one ends, except for experiences, which need no wall. Setup
 * takes over the shared map services and Close releases them, with OnDestroyed as the fallback. In
 * between, the popup can be minimized while another screen moves the map.
 */
#include "walls/picker/create_free_post_pop_up.h"

#include "core/events/community_events.h"
#include "core/events/friends_selected_args.h"
#include "core/helpers/text_helper.h"
#include "core/map/i_pins_manager.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/user_auth.h"
#include "core/storage/user_settings.h"
#include "map/camera/wrld_map_controller.h"
#include "map/kit/map_view.h"
#include "map/pins/building_picker.h"
#include "posts/attachments/uploading_send.h"
#include "walls/wall_events.h"

namespace {

using Kind = WallPostCategoryToggle::PostToggleType;

constexpr char TitleFormat[] = "{0}'s Chat at {1}";
constexpr char LOADING[] = "Loading...";
constexpr char NO_DATA[] = "Finding Location";
constexpr double ZOOM_LEVEL = 20;
constexpr double ZOOM_SPEED = 0.4;

void RememberChatPinWasCreated() {
  auto settings = LocalStorage::Read<UserSettings>();
  // Writes the settings only if the flag was still false, so later chats cause no further save.
  if (!std::exchange(settings.CreatedChatPin, true)) settings.Save();
}

}  // namespace

void CreateFreePostPopUp::Setup(const Args& args) {
  BaseWallPickerPopup::Setup(args);
  const auto opened = args.Opened<CreatePostAtPositionArgs>();
  isCreatingChat = opened.creatingChat;
  Objects::SetActive(createChatGroup, isCreatingChat);
  Objects::SetActive(createPostGroup, !isCreatingChat);
  if (isCreatingChat) {
    friendChips->Build();
  } else {
    // Subscribed before Build, so that a selection made while the chips are built would reach the
    // pin as well.
    kindChips->onSelected.Subscribe(this, [this] {
      pin->Show(*kindChips->Selected());
      UpdateContinueButton();
    });
    kindChips->Build(opened.community, opened.experienceType);
  }
  createPostPanel->Shrink(nullptr, true);
  UpdateContinueButton();
  // Called by hand because the map need not move after opening; otherwise no address would be
  // looked up before the first drag.
  OnMapChangePosition();
  TakeMap(true);
}

void CreateFreePostPopUp::Close() {
  // The popup stays open while its panel folds, so a second call can arrive and must not start the
  // closing again.
  if (std::exchange(isLeaving, true)) return;
  lookup.Stop();
  TakeMap(false);
  // The base class closes the popup, and home is shown, only when the fold has ended.
  createPostPanel->Shrink([this] {
    BaseWallPickerPopup::Close();
    uiSystem->MaximizePopup(uiSystem->ShowPopup(Constants::POPUP_NAME_HOMEPANEL, true));
  });
  SendEvent(ComposerEvents::ON_ABRUPT_CLOSE_EVENT);
}

void CreateFreePostPopUp::OnDestroyed() {
  StopLookUp();
  // Close has already released the map if it ran; this covers a popup destroyed without it.
  if (!isLeaving) TakeMap(false);
  BaseWallPickerPopup::OnDestroyed();
}

// Taking the map switches off clicks on buildings and the opening of pins, and giving it back
// switches both on. The user's radius appears only while a post, not a chat, is being placed. The
// services are checked because this also runs during destruction.
void CreateFreePostPopUp::TakeMap(bool take) {
  AimMovesAtPin(take);
  if (BuildingPicker* picker = Inject<BuildingPicker>()) picker->AllowClick = !take;
  if (IPinsManager* pins = Inject<IPinsManager>()) {
    pins->AllowOpenPins = !take;
    pins->ShowUserLocationRadius(take && !isCreatingChat);
  }
}

void CreateFreePostPopUp::AimMovesAtPin(bool on) {
  if (WrldMapController* map = Inject<WrldMapController>()) map->AimAt(on ? pin->Item() : nullptr);
}

void CreateFreePostPopUp::OnShowingOver() {
  // Close may have begun before the popup was fully shown; its folding panel must not open again.
  if (!isLeaving) createPostPanel->Expand();
}

void CreateFreePostPopUp::OnBeginMinimize() {
  // Another screen may move the map in the meantime, and its target should not be shifted to a pin
  // that is out of use.
  AimMovesAtPin(false);
  createPostPanel->Shrink();
}

void CreateFreePostPopUp::OnBeginMaximize() {
  if (isLeaving) return;
  // Must come before the move, or the point would arrive at the map's middle instead of under the
  // pin.
  AimMovesAtPin(true);
  // The confirmed point comes first because the current one keeps following the map, also while
  // another screen moves it.
  Inject<IWrldMapController>()->SmoothMoveTo(
      confirmedPoint.value_or(currentLatLong.GetLatLong()),
      {.zoomLevel = ZOOM_LEVEL, .transitionSpeed = ZOOM_SPEED, .minDistance = -1});
  createPostPanel->Expand();
}

EventTable CreateFreePostPopUp::Events() {
  EventTable events;
  events
      .On<FriendsSelectedArgs>(FriendsSelectedArgs::EVENT_ON_FINISH_INVITES,
                               [this](const FriendsSelectedArgs& invited) { friendChips->Select(invited.friends); })
      .On(CommunityEvents::BACK,
          [this] {
            if (!isLeaving) Maximize();
          })
      .On<CommunityArgs>(CommunityEvents::DONE, [this](const CommunityArgs& created) {
        uiSystem->Open(CommunityBrowseArgs{.community = created.communityData});
        Close();
      });
  return events;
}

void CreateFreePostPopUp::OnPressMyFriends() {
  uiSystem->Open(ConversationsInviteArgs{.listener = this, .tickedIds = friendChips->SelectedIds()});
}

void CreateFreePostPopUp::OnPressSearch() {
  uiSystem->ShowPopup(Constants::POPUP_NAME_CREATE_NEW_SEARCH, false, {this});
}

void CreateFreePostPopUp::OnPressGoToMyLocation() { MapNavigation::GoToMyLocation(ZOOM_LEVEL); }

void CreateFreePostPopUp::OnMapChangePosition() {
  // Kept at once, so that a confirmation before the map has rested takes the point that the user sees.
  const LatLongAltitude point = Inject<MapView>()->PositionAt(DropPin::ScreenPoint());
  // Reports that leave the point unchanged do not discard an address that still applies.
  if (point != currentLatLong) {
    currentLatLong = point;
    // The line, and any answer still to come, describe a point that is no longer under the pin.
    StopLookUp();
    fetchedWallData = false;
    UpdateContinueButton();
  }
  LimitRepeatedCalls([this] { OnReceiveCoords(currentLatLong.GetLatitude(), currentLatLong.GetLongitude()); });
}

void CreateFreePostPopUp::StopLookUp() {
  // The waiting routine and the request it tracks are separate, so both have to be ended.
  lookup.Stop();
  lookupRequest.Abort();
}

void CreateFreePostPopUp::OnReceiveCoords(double latitude, double longitude) {
  StopLookUp();
  // Latitude and longitude both at zero count as no position. A point on the equator such as 0, 30
  // is still looked up.
  if (!isLeaving && (latitude != 0 || longitude != 0)) lookup = Run(LookUpAddress());
}

Task CreateFreePostPopUp::LookUpAddress() {
  addressText->SetText(LOADING);
  fetchedWallData = false;
  UpdateContinueButton();
  const auto wall = co_await Get(getWallDataRequest).With("point", currentLatLong).Track(lookupRequest).As<WallData>();
  if (!wall) Log::Info(wall.Error().Message);
  addressText->SetText(wall ? wall->address : NO_DATA);
  // Set after a failed lookup too: the buttons come back, and ConfirmPlace asks for the wall again
  // and reports a failure itself.
  fetchedWallData = true;
  UpdateContinueButton();
}

void CreateFreePostPopUp::UpdateContinueButton() {
  // An experience is composed without a wall, so it need not wait for the lookup.
  const bool canContinue = fetchedWallData || SelectedKind() == Kind::Experiences;
  createPostButton->SetInteractable(canContinue);
  createChatButton->SetInteractable(canContinue);
}

Kind CreateFreePostPopUp::SelectedKind() const {
  // No chip counts as an ordinary post. That holds for chats too, whose kind chips are not built,
  // so ConfirmPlace passes its special cases and goes on to the wall request.
  return kindChips->Selected() ? kindChips->Selected()->postToggleType : Kind::PostCategory;
}

void CreateFreePostPopUp::OnPressSelectLocation() {
  // A press during a running confirmation is ignored, and membership is asked about last, so an
  // ignored press does not bring it up.
  if (!isLeaving && !confirming.IsRunning() && RequireMember()) confirming = Run(ConfirmPlace(currentLatLong));
}

// Takes the point by value, as the map can change currentLatLong while the task waits.
Task CreateFreePostPopUp::ConfirmPlace(LatLongAltitude point) {
  confirmedPoint = point.GetLatLong();
  if (SelectedKind() == Kind::Experiences) co_return OpenComposer(nullptr, point);
  if (SelectedKind() == Kind::Community) {
    // First, because the next screen moves the map as it opens.
    Minimize(1, false);
    uiSystem->Open(CommunityCreateArgs{.listener = this, .position = point}, true);
    co_return;
  }

  const auto busy = uiSystem->Busy();
  // Requested afresh because the lookup keeps only the address text and not the wall.
  const auto wall = co_await Get(getWallDataRequest).With("point", point).As<WallData>();
  if (!wall) {
    Log::Info("err : " + wall.Error().Message);
    co_return uiSystem->ShowMessage("Cannot get data for this wall");
  }
  if (!isCreatingChat) co_return OpenComposer(*wall, point);
  co_await CreateChatPin(*wall, point);
}

void CreateFreePostPopUp::OpenComposer(const Ref<WallData>& wall, const LatLongAltitude& point) {
  const WallPostCategoryToggle* chip = kindChips->Selected();
  const Ref<PostCategoryData> category = chip ? chip->postCategoryData : nullptr;
  // If the listener is the composer that is already open, the user came back only to change the
  // place. It then receives the new wall, category and point as an event, and no second composer
  // opens.
  if (listener && listener.Get() == uiSystem->FindOpenedPopup<ICustomEventListener>(WallPanelNewPostArgs::ID)) {
    return SendEvent(ComposerEvents::ON_LOCATION_CHANGED_EVENT, CreateFreePostArgs{wall, category, point});
  }

  // True only with a chip selected, so the branch that reads the chip's community and experience
  // has one.
  const bool isExperience = SelectedKind() == Kind::Experiences;
  UIPopupBase* composer =
      uiSystem->Open(isExperience ? WallPanelNewPostArgs{.wall = wall,
                                                         .position = point,
                                                         .community = chip->communityData,
                                                         .experienceType = chip->experienceTypeData}
                                  : WallPanelNewPostArgs{.wall = wall, .position = point, .category = category},
                     true);

  // The two popups are linked both ways: the composer reports to this one, and this one sends
  // changes of place to the composer.
  dynamic_cast<ICustomEventSender&>(*composer).SetOneListener(this);
  // Drops the link when the composer closes, so the next confirmation opens a new one.
  composer->OnClosePopup.Once(this, [this] { listener = nullptr; });
  listener = dynamic_cast<ICustomEventListener*>(composer);
}

Task CreateFreePostPopUp::CreateChatPin(Ref<WallData> wall, LatLongAltitude point) {
  const Ref<UserProfileData> me = Inject<IUserProfile>()->UserInfo();
  // For the user name Ann and the short wall name Pier, the title becomes "Ann's Chat at Pier".
  const ConversationBodyData body{Format(TitleFormat, me->name, TextHelper::GetWallShortName(wall->address)),
                                  GeoPointData::From(point), friendChips->SelectedIds()};
  const auto reply = co_await Post(addNewConvoRequest).Body(body).As<ConversationData>();
  if (!reply) {
    Log::Info(reply.Error().Message);
    co_return uiSystem->ShowWarning(Constants::ERROR_EXCEPTION_OCCURED);
  }

  RememberChatPinWasCreated();
  const Ref<ConversationData> chat = *reply;
  // Replaces the users of the reply with the selected friends, to whom the user's own profile is
  // added.
  chat->users = friendChips->Selected();
  chat->users.push_back(me);
  // The chat screen is opened with the picture's ids, so the upload has to finish first.
  const auto snapshotIds = co_await UploadSnapshot(point.GetLatLong());
  if (!snapshotIds) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
  OpenChat(ConversationsWallArgs{.wall = wall, .chat = chat, .snapshotIds = *snapshotIds}, false);
  Close();
}

// Hands the picture to a photo view created in the hidden container and waits for that view's
// upload. The caller treats a result without a value as a failed upload.
Async<std::optional<List<QString>>> CreateFreePostPopUp::UploadSnapshot(LatLong point) {
  const QImage snapshot = co_await TakeLocationSnapshot(point);
  const AttachmentViews views{PostGraphicItemBase::Create(MediaType::Photo, backstage)};
  views.front()->Setup({snapshot});
  co_return co_await WaitForUploads(views);
}

QML_TYPE(CreateFreePostPopUp)
#include "moc_create_free_post_pop_up.cpp"
