/*
 * Connects the components of the map scene to the dependency container and opens the home panel
 * when the scene starts. Services are looked up by the names of their scene objects, so a name
 * changed in the scene must be changed here too. App::Start calls SetupContainers while it
 * instantiates the map, and OnStarted relies on the bindings made there.
 */
#include "app/map_context_root.h"

#include "accounts/signin/authorization_controller.h"
#include "accounts/signin/providers/social_network_apple_auth.h"
#include "accounts/signin/providers/social_network_google.h"
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/notifications/deep_links_system.h"
#include "core/notifications/notifications_manager.h"
#include "core/notifications/remote_notifications_handler.h"
#include "core/profile/communities_proxy.h"
#include "core/profile/user_profile.h"
#include "core/session/check_new_builds_system.h"
#include "core/session/sessions_manager.h"
#include "core/session/user_auth_system.h"
#include "core/tracking/events_tracking_system.h"
#include "map/camera/wrld_capture_camera.h"
#include "map/camera/wrld_map_controller.h"
#include "map/location/location_system.h"
#include "map/pins/building_picker.h"
#include "map/pins/pins_manager.h"
#include "ui/media/device_media.h"
#include "ui/popups/popup_manager.h"

// Stops with Fail when the component is missing, so that a wrong scene shows up at the start and
// not at the first use of the service.
template <class Service, class... Interfaces>
void MapContextRoot::Bind(const QString& name, const QString& id) {
  auto* service = Objects::GetComponent<Service>(Objects::Find(name, Item()));
  if (!service) Fail("The scene has no service " + name);
  // The class is bound without the id, the interfaces with it. Without any interfaces, as for
  // CommunitiesProxy, the line below expands to nothing.
  Container::Current().Bind<Service>(service);
  (Container::Current().Bind<Interfaces>(service, id), ...);
}

void MapContextRoot::SetupContainers() {
  // From here on a default-made QLocale formats numbers and dates the US way, whatever the system
  // is set to.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Bind<CommunitiesProxy>("Communities");
  Bind<EventsTrackingSystem, IEventsTrackingSystem>("EventsTrackingSystem");
  Bind<DeepLinksSystem, IDeepLinksSystem>("DeepLinksSystem");
  Bind<CheckNewBuildsSystem, ICheckNewBuildsSystem>("BuildUpdateSystem");
  Bind<UserAuthSystem, IUserAuthSystem, IAuthTokenSource>("UserAuthSystem");
  // Both sign-in networks are bound to ISocialNetwork, so the id tells them apart. The same
  // constant also names the scene object.
  Bind<SocialNetworkGoogle, ISocialNetwork>(ISocialNetwork::GOOGLE, ISocialNetwork::GOOGLE);
  Bind<SocialNetworkAppleAuth, ISocialNetwork>(ISocialNetwork::APPLE, ISocialNetwork::APPLE);
  Bind<AuthorizationController, IStateMachine>("Authorization");
  Bind<NotificationsManager, INotificationsManager>("NotificationsManager");
  Bind<WallPostsRequestSystem>("WallPostsRequestSystem");
  Bind<SessionsManager, ISessionsManager>("SessionsManager");
  Bind<UserProfile, IUserProfile>("UserProfile");
  Bind<RemoteNotificationsHandler, IRemoteNotificationsHandler>("RemoteActionsHandler");
  Bind<UISystem, IUISystem>("UISystem");
  Bind<DeviceMedia, IDeviceMedia>("DeviceMedia");
  Bind<MapView>("WorldMap");
  Bind<LocationSystem, ILocationSystem>("LocationSystem");
  Bind<WrldMapController, IWrldMapController>("WrldMapController");
  Bind<WrldCaptureCamera, IWrldCapture>("CaptureCamera");
  Bind<PinsManager, IPinsManager>("PinsManager");
  Bind<BuildingPicker>("LocalSystems/BuildingPicker");
}

// Needs IUISystem to be bound already. App::Start has asked for this popup's template ahead of
// time, before it instantiates the map.
void MapContextRoot::OnStarted() { Inject<IUISystem>()->ShowPopup(Constants::POPUP_NAME_HOMEPANEL, true); }

QML_TYPE(MapContextRoot)
#include "moc_map_context_root.cpp"
