#include "feed/highlights/highlight_home_popup.h"

#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/walls_screens.h"
#include "core/tracking/events_tracking_system.h"
#include "map/kit/map_view.h"
#include "platform/settings.h"

namespace {
using enum ScrollView::MovementType;
constexpr double QUICK_REWIND = 1.5;

QString OfficialWallId() { return Inject<Settings>()->officialWallId; }
}  // namespace

void HighlightHomePopup::Setup(const Args& args) {
  BaseHighlightPopup::Setup(args);
  SetOneListener(Objects::GetComponentInParent<ICustomEventListener>(Item()->parentItem()));
  highlightPostController = qobject_cast<HighlightHomePostController*>(postController);
  postController->SetActive(false);
  postController->SetasReady(true);
  backKey->onPressed.Subscribe(this, &HighlightHomePopup::OnBack);
  strip->onScrolledWhileFolded.Subscribe(this, &HighlightHomePopup::UnfoldFromScroll);
  Inject<MapView>()->onPress.Subscribe(this, &HighlightHomePopup::ForceHideStrip);
  userAuthSystem->OnCredentialsReceived.Subscribe(this, &HighlightHomePopup::LoadForUser);
  LoadForUser();
}

void HighlightHomePopup::LoadForUser() {
  if (userAuthSystem->State() != AuthState::CredentialsSucceeded) return;
  const bool isGuest = userAuthSystem->IsAnonymous();
  if (std::exchange(loadedAsGuest, isGuest) == isGuest) return;
  if (IsPagerVisible()) Close();
  officialRequest.Stop();
  ForgetPosts();
  OnRetrievePostData();
  tirvoHighlightItem->setVisible(false);
  officialRequest = Run(RequestTirvoHQWallData());
  RequestPostRootData();
}

Task HighlightHomePopup::RequestTirvoHQWallData() {
  const auto wall = co_await Get(getWallDataRequest).With("wallId", OfficialWallId()).As<SimpleWallData>();
  if (!wall) co_return FailedToRetrieveTirvoWallData(wall.Error().Message);
  const auto page = co_await Get(getWallPostsRequest)
                        .Version("2.0")
                        .With("wallId", OfficialWallId())
                        .With("direction", 0)
                        .With("continuationToken", QString(""))
                        .As<PostRootData>();
  if (!page) co_return FailedToRetrieveTirvoWallData(page.Error().Message);
  const auto post = page->data.Find([](const auto& other) { return other && !other->deleted; });
  if (!post) co_return FailedToRetrieveTirvoWallData("it has no posts");
  post->wall = *wall;
  highlightsData->RemoveIf([&](const auto& other) { return other->postId == post->postId; });
  highlightsData->Insert(0, post);
  minPostCount = 1;
  OnRetrievePostData();
}

void HighlightHomePopup::FailedToRetrieveTirvoWallData(const QString& error) {
  tirvoHighlightItem->setVisible(true);
  Log::Info("Cannot show the official wall: " + error);
}

void HighlightHomePopup::OnPressedOfficialWall() { uiSystem->Open(WallPanelArgs{.wallId = OfficialWallId()}); }

void HighlightHomePopup::OnRetrievePostData() {
  BaseHighlightPopup::OnRetrievePostData();
  ForceFocusHighlight(-1);
}

void HighlightHomePopup::ForceFocusHighlight(int index) {
  if (IsPagerVisible()) BaseHighlightPopup::ForceFocusHighlight(index);
}

void HighlightHomePopup::OnHighlightItemToggle(bool isOn, int highlightIndex) {
  if (isOn) postController->SetasReady(true);
  BaseHighlightPopup::OnHighlightItemToggle(isOn, highlightIndex);
  if (isOn) {
    strip->ShowStrip();
    Inject<IEventsTrackingSystem>()->TrackEvent(Constants::TRACK_EVENT_NAME_CLICKED_HIGHLIGHTS);
  } else if (!strip->Toggles()->ActiveToggle()) {
    postController->SetasReady(false);
    SendEvent(EVENT_HIDE_HIGHLIGHTS);
    postController->Close();
  }
}

bool HighlightHomePopup::IsMapFocused() const { return uiSystem->FocusedUI() == Constants::POPUP_NAME_HOMEPANEL; }

void HighlightHomePopup::UnfoldFromScroll() {
  if (!IsMapFocused()) return;
  strip->ResetScrollMovement(1);
  strip->SetScrollMoveTypeMode(Clamped);
  strip->ShowStrip([this] { strip->SetScrollMoveTypeMode(Elastic); });
}

void HighlightHomePopup::ForceHideStrip() {
  if (!strip->IsExpanded() || strip->IsAnimating() || !IsMapFocused() || IsPagerVisible()) return;
  strip->SetScrollMoveTypeMode(Clamped);
  strip->ResetScrollMovement(QUICK_REWIND);
  strip->HideStrip([this] { strip->SetScrollMoveTypeMode(Elastic); });
}

QML_TYPE(HighlightHomePopup)

#include "moc_highlight_home_popup.cpp"
