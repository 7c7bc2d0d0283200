/*
 * Swaps the services of an app's container for the fakes that a test holds. Values are first
 * copied out of the real services, then the fakes are bound over them. The container gets pointers
 * to members of this struct, which therefore has to outlive its use of them.
 */
#include "support/fake_platform.h"

#include "engine/scene/container.h"
#include "platform/desktop/notifications/argument_links.h"
#include "platform/settings.h"

void FakePlatform::BindTo(Container& container) {
  // Resolved before the fake is bound below, while the container still gives the real device. An
  // id that is already set stays, so binding again for a restart keeps it.
  if (const auto* real = container.Resolve<IDevice>(); real && device.id.isEmpty()) device.id = real->DeviceId();
  if (const auto* settings = container.Resolve<Settings>(); settings && !location.position) {
    location.position = settings->location;
  }

  container.Bind<IPermissions>(&permissions);
  container.Bind<ILocationService>(otherLocation ? otherLocation.get() : &location);
  container.Bind<IDevice>(&device);
  container.Bind<IDisplay>(&display);
  container.Bind<IAnalytics>(&reports);
  container.Bind<ICrashReporter>(&reports);
  container.Bind<ILocalNotifications>(&notifications);
  container.Bind<IGallery>(&gallery);
  container.Bind<ICameraCapture>(&camera);
  container.Bind<ICameras>(&camera);
  container.Bind<IShareSheet>(&share);
  container.Bind<IAddressBook>(&addressBook);
  container.Bind<IGoogleSignIn>(&google);
  container.Bind<IAppleSignIn>(&apple);
  if (realPush) return;
  container.Bind<IPushService>(&push);
  container.Bind<ICampaignService>(&push);
}

void FakePlatform::OpenLink(const QString& link) const {
  // The cast is to a reference, so a link service of another type throws std::bad_cast.
  dynamic_cast<ArgumentLinks&>(*Container::Current().Resolve<ILinkService>()).Open(link);
}
