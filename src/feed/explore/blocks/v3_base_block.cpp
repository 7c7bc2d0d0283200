/*
 * Runs the life of a paged block: a skeleton after Initialize, the first page on the first
 * activation, then a view state picked from each loader result. Loader and cell events arrive
 * through OnEvent and are dispatched by the event table.
 */
#include "feed/explore/blocks/v3_base_block.h"

#include "core/rest/server_connection.h"

V3BaseBlock::V3BaseBlock() {
  events.On<DataRequestResultArgs>(DataRequestManagerBase::ON_REQUEST_RESULT_EVENT,
                                   [this](const DataRequestResultArgs& result) { OnRequestResult(result); });
}

void V3BaseBlock::OnCreated() {
  view->onTryAgain.Subscribe(this, &V3BaseBlock::StartFirstLoad);
  AppWide<ServerConnection>().onRestored.Subscribe(this, [this] {
    // A block that already has rows, or was never activated, does not show the failure panel and
    // so is not reloaded.
    if (view->IsShowingFailure()) StartFirstLoad();
  });
}

void V3BaseBlock::Initialize(const Args&) {
  view->ShowSkeleton();
  OnInitializationFinished();
}

void V3BaseBlock::ActivateBlock() {
  // The flag is set before the load, so later activations do nothing, even if that load fails.
  if (!std::exchange(isBlockActivated, true)) StartFirstLoad();
}

void V3BaseBlock::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* sender = cell->As<ICustomEventSender>()) sender->SetOneListener(this);
}

void V3BaseBlock::OnRequestResult(const DataRequestResultArgs& result) {
  view->SetQuickLoading(false);
  // A Down result leaves the row alone while there are items, since a pull to refresh may still be
  // running.
  if (ItemsCount() == 0 || result.direction == WallPostsDirection::Up) view->SetHeaderShowing(false);
  const bool failed = result.requestFailureType == RequestFailureType::RequestFailed;
  if (ItemsCount() == 0) {
    failed ? view->ShowFailure(FailureMessage()) : view->ShowEmpty();
  } else if (result.newDataAdded) {
    // A result without new data leaves the list untouched.
    view->ShowItems(this);
  }
  if (failed) uiSystem->ShowMessage(FailureMessage());
}

bool V3BaseBlock::IsPullToRefresh(const DataRequestManagerBase* loader, WallPostsDirection direction) const {
  return direction == WallPostsDirection::Up && loader->HasMoreDataAtStart() && ItemsCount() > 0;
}

// Abstract, but templates list blocks by this type.
static const bool registered = AddQmlType([] { qmlRegisterAnonymousType<V3BaseBlock>("Tirvo", 1); });

#include "moc_v3_base_block.cpp"
