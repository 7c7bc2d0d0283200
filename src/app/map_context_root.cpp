#include "app/map_context_root.h"

#include "ui/media/device_media.h"

#include "ui/popups/popup_manager.h"

template <class Service, class... Interfaces>
void MapContextRoot::Bind(const QString& name, const QString& id) {
  auto* service = Objects::GetComponent<Service>(Objects::Find(name, Item()));
  if (!service) Fail("The scene has no service " + name);
  Container::Current().Bind<Service>(service);
  (Container::Current().Bind<Interfaces>(service, id), ...);
}

void MapContextRoot::SetupContainers() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Bind<UISystem, IUISystem>("UISystem");
  Bind<DeviceMedia, IDeviceMedia>("DeviceMedia");
}

QML_TYPE(MapContextRoot)
#include "moc_map_context_root.cpp"
