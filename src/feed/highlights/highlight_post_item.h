#pragma once

#include "core/events/event_table.h"
#include "feed/feed_events.h"
#include "feed/highlights/highlight_view_state.h"
#include "posts/base_post_item.h"

class WallComments;
Q_MOC_INCLUDE("walls/comments/wall_comments.h")

/// A page of the highlight pager. Its buttons ask the pager for a state, and its template follows `state`.
class HighlightPostItem : public BasePostItem {
  Q_OBJECT
  FIELD(QQuickItem*, mainPanel)
  /// The scrolling column that `mainPanel` heads.
  FIELD(QQuickItem*, commentsContent)
  FIELD(WallComments*, wallComments)
  FIELD(Label*, postDateBuilding)
  FIELD(Label*, collapsedAttachmentsCounterText)
  FIELD(Label*, titleLabel)
  FIELD(QQuickItem*, preheaderLayer)
  FIELD(QQuickItem*, normalHeader)
  Q_PROPERTY(int state READ StateNumber NOTIFY stateChanged)

 public:
  HighlightPostItem();
  void Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view, MentionUsers mentions = {},
             bool interactable = true) override;
  void SetState(HighlightViewState newState);
  void SetTitle(const QString& title) { titleLabel->SetText(title); }
  void SetAsHighlightItem(bool isHighlight);
  /// Opens the viewer on a tapped attachment, and hands the rest to the post.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  void OnPressedComment() override;
  Q_INVOKABLE void OnPressBack() {
    SendEvent(state == HighlightViewState::Collapsed ? HighlightEvents::BACK : HighlightEvents::COLLAPSE);
  }
  Q_INVOKABLE void OnPressExit() { SendEvent(HighlightEvents::EXIT); }
  Q_INVOKABLE void OnPressedOpenUserProfile();
  Q_INVOKABLE void OnPressWallAddress();
  Q_INVOKABLE void OnPressImageOverride();

 signals:
  void stateChanged();

 protected:
  void OnCreated() override;
  void UpdateValues() override;

 private:
  int StateNumber() const { return static_cast<int>(state); }

  HighlightViewState state = HighlightViewState::Collapsed;
  EventTable events;
};
