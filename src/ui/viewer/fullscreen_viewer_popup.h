/*
 * Declares a popup that is also an event sender and the target of its own drags. `items` and
 * `previewItems` run in parallel, and `currentIndex` picks from both. Two flags keep gestures
 * apart: a running drag holds off pinches, and a running close animation holds off new drags.
 */
#pragma once

#include "core/events/custom_event.h"
#include "core/input/detect_touch_movement.h"
#include "core/screens/ui_popup_base.h"
#include "engine/scroll/snap_pager.h"
#include "ui/ui_events.h"
#include "ui/viewer/preview_item.h"

/// The page that the viewer now shows.
struct FullScreenImageSelectionArgs {
  int imageIndex = 0;
};

/// The attachments of one post or message, a page each.
class FullscreenViewerPopup : public UIPopupBase, public ICustomEventSender, public IDragHandler {
  Q_OBJECT
  FIELD(QQmlComponent*, previewImageTemplate)
  FIELD(QQmlComponent*, previewVideoTemplate)
  FIELD(QQmlComponent*, previewAnimationTemplate)
  FIELD(SnapPager*, scrollSnap)
  LIST_FIELD(QQuickItem, gosToHideOnDragClose)
  OPTIONAL_FIELD(double, doubleTapInterval, 0.4)
  OPTIONAL_FIELD(double, doubleTapThreshold, 100)
  OPTIONAL_FIELD(double, totalDownwardDragToClose, 100)
  OPTIONAL_FIELD(double, closeAnimationDuration, 0.5)

 public:
  /// Opens the viewer, only once, and makes `opener` its listener.
  static void ShowFor(const PreviewSources& views, IPreviewSource* tapped, QQuickItem* sender,
                      ICustomEventListener* opener);

  void Setup(const Args& args) override;
  void Close() override;
  void StartCloseAnimation();
  /// Null without pages.
  PreviewItem* CurrentItem() const {
    return previewItems.HasIndex(currentIndex) ? previewItems[currentIndex] : nullptr;
  }

  bool AcceptsDrag(const PointerEvent& event) const override;
  // Update ignores pinches until OnEndDrag clears the flag.
  void OnBeginDrag(const PointerEvent& event) override { isDragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnDestroyed() override;

 private:
  // A release that may turn out to be the first half of a double tap.
  struct Tap {
    QPointF position;
    double time;
  };

  void Update() override;
  void AddPage(const PreviewContent& content);
  void OnChangeIndex(int index);
  void ReadDoubleTap(const PointerEvent& release);
  void MatchAspectModeOfView();
  void CoverWallPanel();
  void UncoverWallPanel();

  PreviewSources items;
  List<PreviewItem*> previewItems;
  // May become null while the viewer is open, and closing then skips the animation.
  Weak<QQuickItem> senderItem;
  // Set only while this viewer itself keeps the wall inactive.
  Weak<UIPopupBase> coveredWall;
  int currentIndex = 0;
  // Emptied by a second tap, a pinch or a page change.
  std::optional<Tap> firstTap;
  DetectTouchMovement touchMovement;
  bool isDragging = false;
  // Never reset, since the animation ends in Close.
  bool isShrinking = false;
};
