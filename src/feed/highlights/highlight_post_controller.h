#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/events/post_events.h"
#include "core/map/i_pins_manager.h"
#include "core/map/i_wrld_map_controller.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "feed/highlights/highlight_view_state.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"

class BaseHighlightPopup;

enum class DragDirection { None, Up, Down };

/// A strip and its pager hold the same list, so a post that either removes is gone for both.
using HighlightPosts = std::shared_ptr<List<Ref<PostData>>>;

/// The highlight pager: a strip's posts as cards side by side, over a map that it takes over and gives back.
class BaseHighlightPostController : public Component,
                                    public IDataSource,
                                    public ICustomEventListener,
                                    public ICustomEventSender {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, highlightsScrollRect)
  FIELD(QQmlComponent*, highlightPostItemTemplate)
  /// The loading page.
  FIELD(QQuickItem*, postDummy)
  FIELD(Label*, dummyTitle)
  FIELD(QQuickItem*, mapBackButton)
  FIELD(QQuickItem*, pinGO)
  OPTIONAL_FIELD(bool, isHighlight, false)
  Q_PROPERTY(int viewState READ StateNumber NOTIFY viewStateChanged)

 public:
  BaseHighlightPostController();
  void SetStrip(BaseHighlightPopup* popup);
  virtual void SetHighlights(HighlightPosts data, bool initialize);
  /// An index below 0 keeps the current post.
  virtual void ShowHighlight(int index);
  void ShowLoading(bool show, bool asFirst, bool triggerReloadData);
  void SetTitle(const QString& newTitle);

  HighlightViewState ViewState() const { return viewState; }
  virtual void SetState(HighlightViewState state);
  void PanelDragged(DragDirection direction);
  void SetasReady(bool ready) { isReady = ready; }
  void Refocus() { FocusMap(viewState == HighlightViewState::Minimized); }
  void DisableMapInput(bool value) { wrldMapController->IgnoreInputByMap(value); }

  virtual void OnScrollFarLeft();
  void OnScrollFarRight();
  virtual void OnPressItemBack();
  virtual void Close() { OnPressItemBack(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  int ItemsCount() const override { return highlightsData->Count() + showingDummyPost; }
  int ExtraItemsVisible() const override { return 1; }
  bool IsCellSizeKnown() const override { return true; }
  double GetCellSize(int) const override { return highlightsScrollRect->width(); }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;
  void SetCellData(ICell* cell, int cellIndex) override;
  void ScrolledToCell(ICell* cell, int cellIndex) override;

 signals:
  void viewStateChanged();

 protected:
  void OnDestroyed() override;
  virtual void OnPageChanged(int index);
  void InitializeHighlightsGOs();
  void FocusMap(bool focus);
  void ReleaseMap();
  /// Makes `index` the focused page, unless it is below 0. False for one past the end.
  bool TakeIndex(int index);

  BaseHighlightPopup* highlightPopup = nullptr;
  int highlightIndex = 0;

 private:
  int StateNumber() const { return static_cast<int>(viewState); }
  int PostIndexOf(int page) const { return page - (showingDummyPost && showingDummyPostAsFirst); }
  Task ScrollToHighlight();
  void GoToHighlightLocation();
  void RemovePost(const PostIdArgs& deleted);

  Inject<IWrldMapController> wrldMapController;
  Inject<IPinsManager> pinsManager;
  HighlightPosts highlightsData = std::make_shared<HighlightPosts::element_type>();
  HighlightViewState viewState = HighlightViewState::Collapsed;
  QString title;
  bool isReady = false;
  bool isShowingLoading = false;
  bool showingDummyPost = false;
  bool showingDummyPostAsFirst = false;
  /// A state asked for before there were pages, and the page at which it applies.
  int scrollingToCellIndex = -1;
  HighlightViewState scrollingToState = HighlightViewState::Collapsed;
  /// What its pages ask for.
  EventTable events;
};

/// The home strip's pager, which opens over the home screen and closes back to it.
class HighlightHomePostController : public BaseHighlightPostController {
  Q_OBJECT

 public:
  bool IsVisible() const { return isVisible; }
  void SetHighlights(HighlightPosts data, bool initialize) override;
  void ShowHighlight(int index) override;
  void SetState(HighlightViewState state) override;
  void OnScrollFarLeft() override { OnPressItemBack(); }
  void OnPressItemBack() override;
  void Close() override;

 protected:
  /// While hidden it holds nothing, and must not free a map that another screen has taken.
  void OnDestroyed() override {
    if (isVisible) BaseHighlightPostController::OnDestroyed();
  }
  void OnPageChanged(int index) override;

 private:
  Task Reveal(bool wasVisible);

  bool isVisible = false;
  bool scrollRectNeedsReload = false;
  Routine revealing;
};
