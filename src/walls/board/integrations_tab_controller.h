/*
 * The strip is data source and event listener at once. The scroll view asks it for the number,
 * kind and content of cells, all answered from integrationPosts, so the view must be reloaded
 * after that list changes. Cells send their taps to OnEvent, while the controller sends the loaded
 * count to a listener of its own.
 */
#pragma once

#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/request.h"
#include "engine/widgets/label.h"
#include "posts/post_list.h"
#include "ui/images/url_image.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"
#include "walls/wall_events.h"

/// Asks for the events that the server has syndicated into a wall; they come whole.
RequestPromise<List<Ref<PostData>>> RequestWallEvents(const PathItemAsset* request, const QString& wallId);

/// One event in the strip.
class IntegrationTabItem : public BaseCell, public ICustomEventSender {
  Q_OBJECT
  FIELD(UrlImage*, thumbnail)
  FIELD(Label*, titleLabel)
  FIELD(Label*, subHeaderLabel)

 public:
  struct IntegrationTabClickedEvent {
    // Null if the cell was tapped before its first Setup; the controller ignores such a tap.
    Ref<PostData> postData;
  };

  void Setup(const Ref<PostData>& data);
  Q_INVOKABLE void OnPressEvent() {
    SendEvent(WallEvents::INTEGRATION_TAB_CLICKED_EVENT, IntegrationTabClickedEvent{postData});
  }

 private:
  Ref<PostData> postData;
};

/// The strip of a wall's first events, which lead to the list of all. It tells its listener how many there are.
class IntegrationsTabController : public Component,
                                  public IDataSource,
                                  public ICustomEventListener,
                                  public ICustomEventSender {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(PathItemAsset*, getEventsRequest)
  FIELD(QQmlComponent*, integrationTabItemTemplate)
  FIELD(QQuickItem*, moreEventsGO)
  OPTIONAL_FIELD(bool, showsMoreEventsGO, true)

 public:
  struct IntegrationsDataArgs {
    // Counts the events kept after the limit, without the extra cell; 0 also stands for a failed
    // request.
    int integrationItemsCount = 0;
  };

  void Initialize(const Ref<SimpleWallData>& data);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnPressedMoreIntegrations();

  // The flag adds 1 for the extra cell: 3 events make 4 cells, and no events still make 1.
  int ItemsCount() const override { return integrationPosts.Count() + showsMoreEventsGO; }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void SetCellData(ICell* cell, int cellIndex) override;
  bool IsCellSizeKnown() const override { return true; }
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;

 private:
  Task Load();

  Ref<SimpleWallData> wallData;
  PostList integrationPosts;
  // Kept so that Initialize can stop a load that is still running.
  Routine load;
  EventTable Events();
  // Built once with the object; its handler reads wallData only when a tap arrives, so no wall is
  // needed yet.
  EventTable events = Events();
};
