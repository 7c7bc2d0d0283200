/*
 * Declares the country picker and its row. The popup is also the data source of its scroll view:
 * it gives the row count, template and height, and fills rows on request. A press travels from the
 * row's event to the popup, which moves the selection; the choice is sent only on submit.
 */
#pragma once

#include "accounts/account_events.h"
#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/list/recyclable_scroll_rect.h"

/// One row of the country list.
class CountryCodeElement : public BaseCell {
  Q_OBJECT
  FIELD(Label*, country)
  FIELD(Label*, code)
  FIELD(QQuickItem*, checkMark)
  FIELD(QColor, selectedColor)
  FIELD(QColor, unSelectedColor)

 public:
  void Show(const CountryTelCode& telCode, bool selected);
  Q_INVOKABLE void OnPressed() { onPressed.Raise(); }

  // The popup subscribes to this when the cell is created.
  Event<> onPressed;
};

/// The searchable list of countries.
class PhoneCodePickerPopup : public UIPopupBase, public IDataSource, public ICustomEventSender {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(QQmlComponent*, codeTextTemplate)
  FIELD(double, rowHeight)
  FIELD(QQuickItem*, noMatches)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnSearchChange(const QString& text);
  Q_INVOKABLE void OnSubmit();

 private:
  // Counts the rows that pass the search, not all countries.
  int ItemsCount() const override { return shown.Count(); }
  CellPrototype GetPrototypeCell(int) const override { return codeTextTemplate; }
  bool IsCellSizeKnown() const override { return true; }
  // ShowCountries relies on this single height when it turns a row index into a scroll position.
  double GetCellSize(int) const override { return rowHeight; }
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;
  void SetCellData(ICell* cell, int cellIndex) override;
  Task ShowCountries();
  void OnCountrySelect(int row);

  // Filled in Setup and left unchanged by searches, which keeps the stored indices valid.
  List<CountryTelCode> telCodes;
  /// Indices into `telCodes`.
  List<int> shown;
  // Also an index into telCodes, not a row number.
  int selectedElementIndex = 0;
};
