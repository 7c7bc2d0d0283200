#pragma once

#include "core/data/conversation_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/request.h"
#include "ui/layout/expanding_rect.h"
#include "walls/picker/base_wall_picker_popup.h"
#include "walls/picker/drop_pin.h"
#include "walls/picker/friend_chips.h"
#include "walls/picker/post_kind_chips.h"

/// Picks the point for a new post, experience, community or chat pin. Opened with `CreatePostAtPositionArgs`.
class CreateFreePostPopUp : public BaseWallPickerPopup, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(PathItemAsset*, addNewConvoRequest)
  FIELD(Label*, addressText)
  FIELD(ExpandingRectTransform*, createPostPanel)
  FIELD(Button*, createPostButton)
  FIELD(Button*, createChatButton)
  FIELD(QQuickItem*, createPostGroup)
  FIELD(QQuickItem*, createChatGroup)
  FIELD(PostKindChips*, kindChips)
  FIELD(FriendChips*, friendChips)
  FIELD(DropPin*, pin)
  /// Out of sight: holds the view that uploads the picture of a chat's place.
  FIELD(QQuickItem*, backstage)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnPressSelectLocation();
  Q_INVOKABLE void OnPressMyFriends();
  Q_INVOKABLE void OnPressSearch();
  Q_INVOKABLE void OnPressGoToMyLocation();

 protected:
  void OnShowingOver() override;
  void OnBeginMaximize() override;
  void OnBeginMinimize() override;
  void OnMapChangePosition() override;
  void OnReceiveCoords(double latitude, double longitude) override;
  void OnDestroyed() override;

 private:
  void TakeMap(bool take);
  /// While on, a place that is searched for or located arrives under the pin, which stands above the map's middle.
  void AimMovesAtPin(bool on);
  Task LookUpAddress();
  void StopLookUp();
  void UpdateContinueButton();
  WallPostCategoryToggle::PostToggleType SelectedKind() const;
  Task ConfirmPlace(LatLongAltitude point);
  void OpenComposer(const Ref<WallData>& wall, const LatLongAltitude& point);
  Task CreateChatPin(Ref<WallData> wall, LatLongAltitude point);
  Async<std::optional<List<QString>>> UploadSnapshot(LatLong point);

  LatLongAltitude currentLatLong;
  /// Comes back under the pin when the user returns from a screen that has moved the map.
  std::optional<LatLong> confirmedPoint;
  Routine lookup;
  RequestHandle lookupRequest;
  Routine confirming;
  bool fetchedWallData = false;
  /// From `Close` on, which first folds the panel and only then closes the popup.
  bool isLeaving = false;
  bool isCreatingChat = false;
  EventTable Events();
  EventTable events = Events();
};
