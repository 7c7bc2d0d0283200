#pragma once

#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"

/// The list of the user's favourite places.
class UserFavoritePlaces : public UIPopupBase, public ICustomEventListener {
  Q_OBJECT
  FIELD(QQuickItem*, favoriteListRoot)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, favoriteEmptyObj)
  FIELD(QQuickItem*, favoriteListObj)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void ChangeCount(int change);

  int favoriteCount = 0;
  EventTable events = Events();
};

/// The notice that there are no favourites.
class UserFavoritePlaceEmpty : public UIPopupBase {
  Q_OBJECT
};

/// Names one favourite over the map for a moment, with a way back to the list.
class FavoriteBuildingViewPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(Label*, buildingName)
  FIELD(Label*, buildingAddress)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedBack();
};
