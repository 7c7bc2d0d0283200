#pragma once

#include "core/data/screen_modes.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/loaders/data_request_manager.h"
#include "core/screens/ui_system.h"
#include "feed/explore/blocks/block_view.h"

/// One paged list inside a screen. The screen initializes it once, and activates it whenever its page is selected.
class V3BaseBlock : public Component, public ICustomEventListener, public ICustomEventSender, public IDataSource {
  Q_OBJECT
  /// The name of a `BlockType`.
  FIELD(QString, blockType)
  FIELD(BlockView*, view)

 public:
  BlockType GetBlockType() const { return ParseEnum<BlockType>(blockType).value(); }
  RecyclableScrollRect* ScrollRect() const { return view->ScrollRect(); }

  V3BaseBlock();
  virtual void Initialize(const Args& args);
  /// The first call loads the first page.
  virtual void ActivateBlock();
  void ScrollToTop() { ScrollRect()->ScrollToTopRight(); }

  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  int ExtraItemsVisible() const override { return 6; }
  bool IsCellSizeKnown() const override { return true; }
  CellPrototype GetPrototypeCell(int) const override { return view->CellTemplate(); }
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;

 protected:
  /// A first page that failed loads again on a tap, or once the server answers again.
  void OnCreated() override;
  /// For request parameters that are computed once. The loader is not ready yet.
  virtual void OnInitializationFinished() {}
  virtual void StartFirstLoad() = 0;
  virtual QString FailureMessage() const = 0;
  virtual void OnRequestResult(const DataRequestResultArgs& result);

  /// Empties the loader and the list, and shows the skeleton.
  template <class Loader>
  void Reset(Loader* loader) {
    loader->AbortAllRequests();
    loader->ResetData();
    ScrollRect()->ResetData();
    view->ShowSkeleton();
  }
  bool IsPullToRefresh(const DataRequestManagerBase* loader, WallPostsDirection direction) const;

  Inject<IUISystem> uiSystem;
  /// What the block's loader and cells tell it; a subclass binds its own events here in its constructor.
  EventTable events;
  bool isBlockActivated = false;
};
