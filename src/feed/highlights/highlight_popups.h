#pragma once

#include "core/data/feed_view_event_args.h"
#include "feed/highlights/base_highlight_popup.h"

/// Highlights that a source of posts delivers.
class HighlightExplorePopup : public BaseHighlightPopup {
  Q_OBJECT

 public:
  HighlightExplorePopup();
  void Setup(const Args& args) override;
  void OnScrollFarLeft() override;
  bool OnScrollFarRight() override;

 private:
  Task HandleExploreEventArgs(FeedViewEventArgs exArgs);
  int GetFocusedPostIndex(const Ref<PostData>& post) const;

  bool firstCall = true;
  bool canScrollLeft = false;
  bool canScrollRight = false;
};

/// One user's posts.
class HighlightJourneyPopup : public BaseHighlightPopup {
  Q_OBJECT

 public:
  void Setup(const Args& args) override;
  void OnScrollFarLeft() override { Close(); }
};

/// The hints that show when a highlight is first focused; a tap moves on.
class HighlightsTutorial : public UIPopupBase {
  Q_OBJECT
  LIST_FIELD(QQuickItem, steps)

 public:
  Q_INVOKABLE void StepClicked() { step + 1 < steps.Count() ? ShowStep(step + 1) : Close(); }

 protected:
  void OnCreated() override { ShowStep(0); }

 private:
  void ShowStep(int index);

  int step = 0;
};
