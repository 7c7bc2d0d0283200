/*
 * Turns the places found for the typed text into rows, and closes the screen when a row reports a
 * press on its pin.
 */
#include "feed/search/create_new_search_popup.h"

#include "ui/rows/location_item.h"

CreateNewSearchPopup::CreateNewSearchPopup() {
  events.On(PlaceRowEvents::ON_PRESS_PIN, [this] { Close(); });
}

Async<std::optional<int>> CreateNewSearchPopup::Find(QString encodedTerm) {
  const auto places = co_await RequestPlaces(encodedTerm);
  if (!places) {
    uiSystem->ShowMessage(WALL_FAILURE);
    // No number rather than zero, so the base does not show its no-result view on top of the
    // message.
    co_return std::nullopt;
  }
  for (const auto& place : *places) AddRow<LocationItem>()->SetData(place);
  co_return places->Count();
}

QML_TYPE(CreateNewSearchPopup)
#include "moc_create_new_search_popup.cpp"
