#pragma once

#include "core/data/conversation_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"

/// The user's chats. It waits, minimized, under the chat that it opened, and loads again when that closes, and in view
/// when a push tells of a chat.
class ConversationsList : public UIPopupBase, public IDataSource, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getMyConversationsRequest)
  FIELD(QQmlComponent*, chatCellTemplate)
  FIELD(QQuickItem*, quickLoadIndicator)
  FIELD(QQuickItem*, noIndicators)
  FIELD(RecyclableScrollRect*, recyclableScrollRect)

 public:
  void Setup(const Args& args) override;
  void Minimize(double heightFactor, bool instant) override;
  void Maximize() override;
  void ShowAnimation(Callback onFinish, Callback onUpdate) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void OnPressCreateNew();

  int ItemsCount() const override { return isLoadingData ? 1 : conversationData.Count(); }
  int ExtraItemsVisible() const override { return 4; }
  bool IsCellSizeKnown() const override { return true; }
  double GetCellSize(int cellIndex) const override { return isLoadingData ? 250 : 200; }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void SetCellData(ICell* cell, int cellIndex) override;

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  void Reload();
  Task Load();
  void ShowEmptyState(bool show);
  void SetUnreadChats(int count);
  void OnPressConversationWall(const Ref<ConversationData>& data);

  List<Ref<ConversationData>> conversationData;
  Routine loading;
  int totalUnreadChats = 0;
  bool isLoadingData = false;
  bool isUnderChat = false;
  EventTable events = Events();
};
