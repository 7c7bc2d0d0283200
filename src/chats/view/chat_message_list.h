#pragma once

#include "chats/messages/chat_history.h"
#include "chats/view/chat_videos.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "engine/scene/component.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"

/// Shows a chat's history in a recycling list, each message in the cell of its kind.
class ChatMessageList : public Component, public IDataSource, public ICustomEventListener {
  Q_OBJECT
  /// Whether the newest message is far out of view.
  Q_PROPERTY(bool scrolledAway MEMBER scrolledAway NOTIFY scrolledAwayChanged)
  FIELD(RecyclableScrollRect*, list)
  FIELD(QQuickItem*, olderIndicator)
  FIELD(QQuickItem*, newerIndicator)
  FIELD(QQmlComponent*, bubbleTemplate)
  FIELD(QQmlComponent*, chatStartTemplate)
  FIELD(QQmlComponent*, locationChangeTemplate)
  FIELD(QQmlComponent*, addRemoveMemberTemplate)
  FIELD(QQmlComponent*, inviteFriendsTemplate)

 public:
  /// What the cells show besides their message. The chat view keeps it up to date.
  struct Subject {
    Ref<ConversationData> chat;
    Ref<WallData> wall;
  };

  void Initialize(std::function<Subject()> readSubject);
  RecyclableScrollRect* View() const { return list; }
  /// Shows the history as it is now; `reloadAllItems` is for a change that has moved the items.
  void Reload(bool reloadAllItems) { list->ReloadData(reloadAllItems); }
  /// Shows what `change` does to the start of the history, without moving what the reader has scrolled to.
  void ChangeInPlace(const std::function<bool()>& change);
  /// Scrolls until the item stands `offset` clear of the list's start, and lets it pulse.
  void ScrollTo(int item, double offset);

  int ItemsCount() const override { return history.ItemsCount(); }
  int ExtraItemsVisible() const override { return 4; }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void SetCellData(ICell* cell, int cellIndex) override;
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;
  void CellHidden(ICell* cell, int cellIndex) override { videos.Forget(cellIndex); }
  void ScrolledToCell(ICell* cell, int cellIndex) override;
  void PullToRefresh() override { onPulled.Raise(); }
  void ReachedScrollEnd() override { onReachedEnd.Raise(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  ChatHistory history;
  Event<> onPulled;
  Event<> onReachedEnd;
  Event<> onInviteFriends;

 Q_SIGNALS:
  void scrolledAwayChanged();

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  QQmlComponent* TemplateFor(const PostData& message) const;
  /// The message in view that is nearest to the list's start, or -1.
  int FirstMessageInView() const;

  std::function<Subject()> subject;
  ChatVideos videos;
  int scrollToIndex = -1;
  bool scrolledAway = false;
  EventTable events = Events();
};
