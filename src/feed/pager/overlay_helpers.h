#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/label.h"

/// The two movements of a post's overlay: its text expands, and its data slides out of view. The template lays itself
/// out by their progress, which runs from 0 to 1.
class V3FeedFrontPanelAnimationController : public Component {
  Q_OBJECT
  Q_PROPERTY(double expansion MEMBER expansion NOTIFY progressChanged)
  Q_PROPERTY(double minimization MEMBER minimization NOTIFY progressChanged)
  FIELD(double, animationTime)
  /// One of QML's `Easing` types.
  FIELD(int, animationEase)

 public:
  bool IsReadMore() const { return isReadMore; }
  void SetReadMore(bool expanded);
  Q_INVOKABLE void OnLongPress() { SetMinimized(true); }
  Q_INVOKABLE void OnMaximizePostInfoClicked() { SetMinimized(false); }
  /// Undoes both movements at once.
  void PostWillFocus();

  /// True when the post's data leaves, false when it comes back.
  Event<bool> OnPostMinimized;

 signals:
  void progressChanged();

 private:
  void SetMinimized(bool minimized);
  void Animate(double* progress, Tween& tween, bool forwards);

  bool isReadMore = false;
  bool isPostDataMinimized = false;
  double expansion = 0;
  double minimization = 0;
  Tween expanding;
  Tween minimizing;
};

/// Keeps the attachments' page dots above the post's data, or at the screen's edge while that is minimized.
class V3FeedPaginationPositionController : public Component {
  Q_OBJECT
  FIELD(V3FeedFrontPanelAnimationController*, animationController)
  FIELD(QQuickItem*, rtToAnchorAbove)
  FIELD(QQuickItem*, paginationRT)
  FIELD(double, spacing)

 private:
  void OnCreated() override;
  void LateUpdate() override;

  bool followRTToAnchorAbove = true;
};

/// Tells when the place in a post's title is tapped.
class V3FeedAddressLinkHandler : public Component {
  Q_OBJECT
  FIELD(Label*, titleText)

 public:
  Event<> OnAddressLinkClicked;

 private:
  void OnCreated() override;
};
