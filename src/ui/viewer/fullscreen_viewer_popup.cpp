/*
 * Shows attachments as full-screen pages and passes gestures to the current one. Setup adds one
 * page per source in the same order, so a single index serves the sources, the pages and the
 * pager. Pinches and double taps go to the page itself, while a vertical drag moves it and, if
 * long enough, shrinks it onto the sender before the popup closes. The wall panel is inactive
 * while the viewer covers it, and every way out gives it back.
 */
#include "ui/viewer/fullscreen_viewer_popup.h"

#include <QGuiApplication>

#include "core/helpers/popup_paths.h"
#include "core/screens/records/ui_screens.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "ui/viewer/preview_image.h"

namespace {
constexpr double PINCH_GAIN = 1.25;
/// The share of the close animation after which the page fits its picture as the attachment view does.
constexpr double ASPECT_SWITCH_POINT = 0.935;
}  // namespace

void FullscreenViewerPopup::ShowFor(const PreviewSources& views, IPreviewSource* tapped, QQuickItem* sender,
                                    ICustomEventListener* opener) {
  auto* viewer = Inject<IUISystem>()->Open<FullscreenViewerPopup>(
      FullscreenViewerArgs{.views = views, .tapped = tapped, .sender = sender}, true);
  if (viewer) viewer->SetOneListener(opener);
}

void FullscreenViewerPopup::Setup(const Args& args) {
  const auto opened = args.Opened<FullscreenViewerArgs>();
  items = opened.views;
  senderItem = opened.sender;
  // A source that is gone still gets a page, with empty content, or the indexes of pages and
  // sources would drift apart.
  for (const auto& view : items) AddPage(view ? view->GetPreviewContent() : PreviewContent());
  // A tapped view that is not in the list opens the first page.
  currentIndex = std::max(0, items.FindIndex([&](const auto& view) { return view == opened.tapped.Get(); }));
  scrollSnap->SetPageSilently(currentIndex);

  scrollSnap->onPageChanged.Subscribe(this, &FullscreenViewerPopup::OnChangeIndex);
  Input::Current().onPointerUp.Subscribe(this, &FullscreenViewerPopup::ReadDoubleTap);
  CoverWallPanel();
}

void FullscreenViewerPopup::Close() {
  // A repeated call must not send the exit event twice.
  if (IsClosing()) return;
  UncoverWallPanel();
  SendEvent(ViewerEvents::EXIT_FULLSCREEN_VIEWER);
  UIPopupBase::Close();
}

void FullscreenViewerPopup::OnDestroyed() { UncoverWallPanel(); }

void FullscreenViewerPopup::StartCloseAnimation() {
  // Without a sender there is nothing to shrink onto, so the popup closes at once.
  if (!senderItem || !CurrentItem()) return Close();
  isShrinking = true;
  Objects::SetActive(gosToHideOnDragClose, false);
  // The wall is active again while the page still fades. The same call in Close then finds nothing
  // left to do.
  UncoverWallPanel();

  QQuickItem* page = CurrentItem()->DraggingToCloseRT();
  const RectTransform rect(page);
  // To where its list places the sender, which may keep it far off while it lies beyond the view.
  const QPointF way =
      ScrollView::PlacedOnScreen(senderItem, senderItem->boundingRect().center()) - rect.ScreenPosition();
  Tweens::Fade(CurrentItem()->CanvasGroup(), 0, closeAnimationDuration);
  Tweens::Move(page, rect.AnchoredPosition() + way, closeAnimationDuration).SetEase(Ease::Linear);
  Tweens::Width(page, senderItem->width(), closeAnimationDuration);
  // This tween alone closes the popup, which is enough because all of them last equally long.
  Tweens::Height(page, senderItem->height(), closeAnimationDuration).OnComplete(this, [this] { Close(); });
  // With the default duration of 0.5 this runs after 0.4675, shortly before the popup closes.
  After(ASPECT_SWITCH_POINT * closeAnimationDuration, [this] { MatchAspectModeOfView(); });
}

// Refuses horizontal drags, any drag during a pinch, for which a held Shift also counts, and any
// drag once the page shrinks.
bool FullscreenViewerPopup::AcceptsDrag(const PointerEvent& event) const {
  const bool pinching =
      Input::Current().Touches().Count() > 1 || QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  return CurrentItem() && !isShrinking && !pinching && !event.IsHorizontal();
}

void FullscreenViewerPopup::OnDrag(const PointerEvent& event) {
  RectTransform(CurrentItem()->DraggingToCloseRT()).SetAnchoredY(event.Travel().y());
}

void FullscreenViewerPopup::OnEndDrag(const PointerEvent& event) {
  isDragging = false;
  // Only negative travel closes: with the default of 100, -120 starts the animation, while -80 and
  // 120 both put the page back.
  if (event.Travel().y() <= -totalDownwardDragToClose) return StartCloseAnimation();
  RectTransform(CurrentItem()->DraggingToCloseRT()).SetAnchoredY(0);
}

void FullscreenViewerPopup::Update() {
  if (isDragging || !CurrentItem()) return;
  const TouchMovement movement = touchMovement.Calculate();
  if (Input::Current().Touches().Count() < 2) return;
  // A pinch voids the waiting tap, or lifting the fingers could complete a double tap.
  firstTap.reset();
  CurrentItem()->OnHandlePinch(movement.pinchDistanceDelta * PINCH_GAIN);
}

void FullscreenViewerPopup::AddPage(const PreviewContent& content) {
  using enum PreviewContent::Kind;
  QQmlComponent* source = content.kind == Video       ? previewVideoTemplate
                          : content.kind == Animation ? previewAnimationTemplate
                                                      : previewImageTemplate;
  auto* page = Objects::Instantiate<PreviewItem>(source, scrollSnap->Content());
  scrollSnap->AddPage(page->Item());
  // Must be set before the page can zoom, since zooming switches the scrolling of this view.
  page->SetScrollRect(scrollSnap);
  page->Setup(content);
  previewItems.push_back(page);
}

void FullscreenViewerPopup::OnChangeIndex(int index) {
  if (index == currentIndex) return;
  for (PreviewItem* page : previewItems) {
    if (auto* photo = qobject_cast<PreviewImage*>(page)) photo->SetScaledImage();
  }
  firstTap.reset();
  // Both the page that is left and the one that is entered zoom out, so the index changes between
  // the two calls.
  CurrentItem()->Revert();
  currentIndex = index;
  CurrentItem()->Revert();
  SendEvent(ViewerEvents::IMAGE_CHANGED, FullScreenImageSelectionArgs{index});
}

void FullscreenViewerPopup::ReadDoubleTap(const PointerEvent& release) {
  // Only the release that lifts the last finger, and ends no drag, counts as a tap.
  if (release.dragging || !Input::Current().Touches().empty() || !CurrentItem()) return;
  // The waiting tap is used up in any case, so a second tap too far away does not become a new
  // first one. With the default interval of 0.4, taps at 1.0 and 1.3 can pair, whereas one at 1.5
  // starts over as a first tap.
  const auto first = std::exchange(firstTap, std::nullopt);
  if (!first || Time::Elapsed() - first->time >= doubleTapInterval) {
    firstTap = {release.position, Time::Elapsed()};
  } else if (QLineF(first->position, release.position).length() <= doubleTapThreshold) {
    CurrentItem()->OnHandleDoubleTap();
  }
}

void FullscreenViewerPopup::MatchAspectModeOfView() {
  auto* photo = qobject_cast<PreviewImage*>(CurrentItem());
  // Video and animation pages fail the cast and keep their look. The source is checked because it
  // may have gone since Setup.
  if (photo && items[currentIndex]) photo->SetAspectMode(items[currentIndex]->GetPreviewContent().fillMode);
}

void FullscreenViewerPopup::CoverWallPanel() {
  // A wall that something else has hidden must stay inactive, or it would never be resumed.
  UIPopupBase* wall = uiSystem->FindOpenedPopup(Constants::POPUP_NAME_WALLPANEL_V2);
  if (!wall || !wall->IsActive()) return;
  coveredWall = wall;
  wall->SetActive(false);
}

void FullscreenViewerPopup::UncoverWallPanel() {
  // The exchange lets the animation, Close and OnDestroyed all call this, while only the first
  // call reactivates the wall.
  UIPopupBase* wall = std::exchange(coveredWall, nullptr);
  if (wall && !Objects::IsBeingDestroyed(wall->Item())) wall->SetActive(true);
}

QML_TYPE(FullscreenViewerPopup)
#include "moc_fullscreen_viewer_popup.cpp"
