#pragma once

#include "core/data/conversation_data.h"
#include "core/map/i_location_system.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

/// The switch by which a member shares their position in a chat, and the address that a message would then carry.
class ChatLocationSwitch : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(PathItemAsset*, enablelocationRequest)
  FIELD(PathItemAsset*, disablelocationRequest)
  FIELD(Label*, addressText)
  /// Off in the template.
  FIELD(Toggle*, locationToggle)
  FIELD(QQuickItem*, locationToolTip)

 public:
  void Setup(const ConversationData& chat, const QString& addressOfChat);
  /// Absent while the switch is off or there is no fix.
  Ref<GeoPointData> Position() const { return locationToggle->IsOn() ? geoPointData : nullptr; }

  Q_INVOKABLE void OnToggleLocation(bool value);
  Q_INVOKABLE void OnCloseLocationTooltip();

  /// The server has switched the chat's sharing.
  Event<> onSharingChanged;

 private:
  void TakeFix();
  void DropFix(const QString& error = {});
  Task ShowAddressOfFix();
  Task ConfirmSwitchingOff();
  Task SetSharing(bool on);
  void ShowHint(bool show);

  Inject<IUISystem> uiSystem;
  Inject<ILocationSystem> locationSystem;
  QString chatId;
  QString chatAddress;
  Ref<GeoPointData> geoPointData;
  Routine addressLookup;
  bool toolTipShown = false;
  /// Switching off needs no further confirmation.
  bool locationError = false;
  bool locationSharingOn = false;
};
