#pragma once

#include "core/data/search_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/request.h"
#include "core/screens/ui_popup_base.h"
#include "ui/autocomplete/debounced_search.h"

/// What the two search screens share: a search box over rows, a placeholder while waiting, and a no-result view.
class BaseSearchPopup : public UIPopupBase, public ICustomEventListener {
  Q_OBJECT
  FIELD(DebouncedSearch*, search)
  FIELD(PathItemAsset*, placesRequest)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, results)
  FIELD(QQuickItem*, loadingSkeleton)
  FIELD(QQuickItem*, noResultFound)

 public:
  void Setup(const Args& args) override;
  /// What its rows tell it.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

 protected:
  static constexpr char WALL_FAILURE[] = "Cannot get data for this wall";

  /// Asks the server and adds the rows. Gives their number, or none after it has reported a failure.
  virtual Async<std::optional<int>> Find(QString encodedTerm) = 0;
  virtual void ClearResults();
  /// Those near the middle of the map.
  RequestPromise<List<Ref<PoiSearchData>>> RequestPlaces(const QString& encodedTerm) const;

  template <class Row>
  Row* AddRow() {
    auto* row = Objects::Instantiate<Row>(rowTemplate, results);
    row->SetOneListener(this);
    return row;
  }

  /// A subclass binds its rows' events here in its constructor.
  EventTable events;

 private:
  void StartOver(bool waiting);
  Task Search(QString text);

  Routine searching;
};
