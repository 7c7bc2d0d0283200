/*
 * Lists the phone regions with their calling codes, filters them by name and sends the chosen one
 * to the listener. Setup fills the full list, and a second list holds the indices that pass the
 * filter; the scroll view's rows go through it. The selection is an index into the full list, so
 * it survives a search that hides it.
 */
#include "accounts/signin/phone/phone_code_picker_popup.h"

#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"
#include "platform/phone_numbers.h"

void CountryCodeElement::Show(const CountryTelCode& telCode, bool selected) {
  country->SetText(telCode.Name);
  code->SetText("+" + telCode.ISD);
  for (Label* label : {country, code}) label->SetColor(selected ? selectedColor : unSelectedColor);
  Objects::SetActive(checkMark, selected);
}

void PhoneCodePickerPopup::Setup(const Args& args) {
  const auto [callingCode, regionCode] = args.Opened<CountryCodePickerArgs>();
  for (const PhoneRegion& region : Inject<IPhoneNumbers>()->Regions()) {
    const CountryTelCode country{region.name, ToText(region.callingCode), region.code};
    const bool wanted = country.ISD == callingCode && (regionCode.isEmpty() || regionCode == country.Code2);
    // Count() before the push is the index this country is about to get. Without a region code the
    // last region with the calling code wins; without a match the first region stays selected.
    if (wanted) selectedElementIndex = telCodes.Count();
    shown.push_back(telCodes.Count());
    telCodes.push_back(country);
  }
  Run(ShowCountries());
}

Task PhoneCodePickerPopup::ShowCountries() {
  co_await NextFrame();
  scrollRect->Initialize(this);
  // Brings the selected row to the top, but not past the end of the list: with 200 rows of 50 in a
  // height of 600, row 195 asks for 9750 and gets 9400. The inner max matters for a list shorter
  // than the view, as std::clamp needs an upper bound that isn't below the lower one.
  scrollRect->SetScrollPosition(std::clamp(selectedElementIndex * rowHeight, 0.0,
                                           std::max(0.0, shown.Count() * rowHeight - scrollRect->height())));
}

void PhoneCodePickerPopup::CellCreated(int, ICell* cell, QQuickItem*) {
  // The index is read at the press and not captured here, since the cell may show another row by
  // then.
  cell->As<CountryCodeElement>()->onPressed.Subscribe(this, [this, cell] { OnCountrySelect(cell->CellIndex()); });
}

void PhoneCodePickerPopup::SetCellData(ICell* cell, int cellIndex) {
  cell->As<CountryCodeElement>()->Show(telCodes[shown[cellIndex]], shown[cellIndex] == selectedElementIndex);
}

void PhoneCodePickerPopup::OnCountrySelect(int row) {
  // If a search has left the indices 3 and 7, row 1 selects country 7.
  selectedElementIndex = shown[row];
  scrollRect->ReloadData(true);
}

void PhoneCodePickerPopup::OnSearchChange(const QString& text) {
  shown.clear();
  for (int index = 0; index < telCodes.Count(); ++index) {
    // An empty text is a prefix of any name, so clearing the search brings back the full list.
    if (telCodes[index].Name.startsWith(text, Qt::CaseInsensitive)) shown.push_back(index);
  }
  Objects::SetActive(noMatches, shown.empty());
  scrollRect->ResetData();
}

void PhoneCodePickerPopup::OnSubmit() {
  SendEvent(PhoneEvents::EVENT_COMPLETE_COUNTRY_CODE, PhoneCodePickerArgs{telCodes[selectedElementIndex]});
  Close();
}

QML_TYPE(CountryCodeElement)
QML_TYPE(PhoneCodePickerPopup)

#include "moc_phone_code_picker_popup.cpp"
