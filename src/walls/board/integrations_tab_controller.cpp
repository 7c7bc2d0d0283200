/*
 * Loads a wall's events and keeps the first few as the cells of a strip. Initialize starts Load,
 * which fills integrationPosts, tells the listener the count and then has the scroll view ask for
 * its cells. A tap travels as an event from the cell to the controller, which opens the popup with
 * that post first.
 */
#include "walls/board/integrations_tab_controller.h"

#include "core/helpers/constants.h"
#include "core/helpers/date_time_helper.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_system.h"
#include "posts/post_text.h"

RequestPromise<List<Ref<PostData>>> RequestWallEvents(const PathItemAsset* request, const QString& wallId) {
  return Get(request)
      .Version("2.0")
      .With("wallId", wallId)
      .With("direction", 0)
      .With("continuationToken", QString(""))
      .As<List<Ref<PostData>>>();
}

void IntegrationTabItem::Setup(const Ref<PostData>& data) {
  // Stored ahead of the type check, so that a tap reports the cell's current post even when that
  // is not drawn.
  postData = data;
  if (data->postType != PostType::Event) return;
  const auto first = data->attachments.empty() ? nullptr : data->attachments.front();
  // Cells are reused, so a post without a leading photo must clear the picture of the one before.
  first && first->mediaType == MediaType::Photo ? thumbnail->Load(first->url) : thumbnail->Clear();
  titleLabel->SetText(AuthorName(*data));
  subHeaderLabel->SetText(DateTimeHelper::GetTimeFormat(data->postTime));
}

void IntegrationsTabController::Initialize(const Ref<SimpleWallData>& data) {
  wallData = data;
  // Stops the load for an earlier wall, whose late reply would otherwise fill this one's strip.
  load.Stop();
  load = Run(Load());
}

Task IntegrationsTabController::Load() {
  const auto reply = co_await RequestWallEvents(getEventsRequest, wallData->id);
  if (!reply) ReportFailure(reply.Error());
  // A failed request goes on with an empty list, so old events leave the strip and the listener
  // hears 0.
  auto events = reply.ValueOr();
  // The minimum keeps resize from adding empty entries when fewer events came than the limit.
  events.resize(std::min(events.Count(), Constants::INTEGRATION_TAB_ITEM_LIMIT));
  integrationPosts.Clear();
  integrationPosts.Add(events);
  SendEvent(WallEvents::GOT_INTEGRATIONS_DATA, IntegrationsDataArgs{events.Count()});
  scrollRect->IsInitialized() ? scrollRect->ReloadData(true) : scrollRect->Initialize(this);
}

CellPrototype IntegrationsTabController::GetPrototypeCell(int cellIndex) const {
  // The index after the last event is the extra cell: with 3 events, 0 to 2 are events and 3 is
  // that cell.
  return cellIndex < integrationPosts.Count() ? CellPrototype(integrationTabItemTemplate) : moreEventsGO;
}

void IntegrationsTabController::SetCellData(ICell* cell, int cellIndex) {
  // The extra cell is no IntegrationTabItem, so it is passed over and its index never reaches the
  // list.
  if (auto* tab = cell->As<IntegrationTabItem>()) tab->Setup(integrationPosts[cellIndex]);
}

void IntegrationsTabController::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* tab = cell->As<IntegrationTabItem>()) tab->SetOneListener(this);
}

EventTable IntegrationsTabController::Events() {
  EventTable events;
  events.On<IntegrationTabItem::IntegrationTabClickedEvent>(
      WallEvents::INTEGRATION_TAB_CLICKED_EVENT, [this](const auto& clicked) {
        if (!clicked.postData) return;
        Inject<IUISystem>()->Open(
            IntegrationsArgs{.wall = wallData, .heading = clicked.postData->postType, .first = clicked.postData});
      });
  return events;
}

void IntegrationsTabController::OnPressedMoreIntegrations() {
  Inject<IUISystem>()->Open(IntegrationsArgs{.wall = wallData});
}

QML_TYPE(IntegrationTabItem)
QML_TYPE(IntegrationsTabController)
#include "moc_integrations_tab_controller.cpp"
