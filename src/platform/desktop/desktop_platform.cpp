#include "platform/desktop/desktop_platform.h"

#include <malloc.h>

#include <QDir>

#include "engine/scene/container.h"
#include "platform/desktop/accounts/desktop_sign_in.h"
#include "platform/desktop/accounts/phone_numbers_on_demand.h"
#include "platform/desktop/accounts/vcard_address_book.h"
#include "platform/desktop/desktop_overlay.h"
#include "platform/desktop/device/colour_emoji.h"
#include "platform/desktop/device/desktop_device.h"
#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/device/desktop_location.h"
#include "platform/desktop/device/desktop_permissions.h"
#include "platform/desktop/device/system_fonts.h"
#include "platform/desktop/diagnostics/local_reports.h"
#include "platform/desktop/live/relay_engine.h"
#include "platform/desktop/media/clipboard_share.h"
#include "platform/desktop/media/desktop_cameras.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/network/qt_http_client.h"
#include "platform/desktop/network/rich_text_pages.h"
#include "platform/desktop/notifications/argument_links.h"
#include "platform/desktop/notifications/banner_notifications.h"
#include "platform/desktop/notifications/socket_push.h"
#include "platform/desktop/storage/sodium_secrets.h"

namespace {

/// Past this a block has pages of its own, which go back to the system when it is freed.
constexpr int OWN_PAGES_FROM_BYTES = 1 << 20;

/// Pictures are decoded on worker threads, and each thread allocates from an arena of its own. Left to itself, glibc
/// raises the size from which a block gets pages of its own to the largest picture freed so far, and then keeps up to
/// twice that free at the end of every arena: with a worker for each core, after a few screens of photos, that is
/// more than the whole app uses, and it depends on how many workers a burst of decodes happened to start. A fixed
/// size lets a decoded picture's memory go as soon as the picture does.
void ReturnPicturesAtOnce() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
#endif
}

}  // namespace

struct DesktopPlatform::Services {
  explicit Services(Settings settings) : settings(std::move(settings)) {}

  /// First, so that the fonts are read while the rest of the app is made.
  std::future<void> fontList = ReadSystemFonts();
  Settings settings;
  LogFile log{settings.dataDir + "/tirvo.log"};
  LocalReports reports{settings.dataDir + "/reports.log", log};
  FilePreferences preferences{settings.dataDir + "/preferences.json"};
  SodiumSecrets secrets{settings.dataDir + "/secrets.key"};
  DeviceKeys keys{settings.dataDir + "/device.json", secrets};

  QtHttpClient http{settings.UserAgent()};
  RichTextPages pages{http};
  RelayLiveVideo liveVideo{settings.serverUrl, OpenDefaultSoundPort};

  DesktopDevice device{settings.serverUrl, keys};
  DesktopDisplay display;
  DesktopPermissions permissions;
  DesktopLocation location{settings.location};

  Banner banner;
  BannerNotifications notifications{banner};
  SocketPush push{settings.serverUrl, keys, banner};
  ArgumentLinks links{settings.launchLink};

  DesktopCameras cameras;
  Viewfinder viewfinder{cameras, OpenDefaultSoundPort, settings.cacheDir + "/camera"};
  FileGallery gallery;
  ClipboardShare share{settings.dataDir + "/shared", banner};

  VCardAddressBook addressBook{settings.contactsFile};
  PhoneNumbersOnDemand phoneNumbers;
  DevelopmentGoogleSignIn google{keys};
  UnsupportedAppleSignIn apple;

  std::optional<DesktopOverlay> overlay;
};

DesktopPlatform::DesktopPlatform(Settings settings) : services(std::make_unique<Services>(std::move(settings))) {
  ReturnPicturesAtOnce();
}

void DesktopPlatform::ChooseFonts(const std::function<void()>& meanwhile) {
  while (services->fontList.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) meanwhile();
  PreferColourEmoji();
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::BindTo(Container& container) {
  container.Bind<Settings>(&services->settings);
  container.Bind<IAnalytics>(&services->reports);
  container.Bind<ICrashReporter>(&services->reports);
  container.Bind<IPreferences>(&services->preferences);
  container.Bind<ISecrets>(&services->secrets);
  container.Bind<IHttpClient>(&services->http);
  container.Bind<IWebPages>(&services->pages);
  container.Bind<ILiveVideo>(&services->liveVideo);
  container.Bind<IDevice>(&services->device);
  container.Bind<IDisplay>(&services->display);
  container.Bind<IPermissions>(&services->permissions);
  container.Bind<ILocationService>(&services->location);
  container.Bind<ILocalNotifications>(&services->notifications);
  container.Bind<IPushService>(&services->push);
  container.Bind<ICampaignService>(&services->push);
  container.Bind<ILinkService>(&services->links);
  container.Bind<ICameras>(&services->cameras);
  container.Bind<ICameraCapture>(&services->viewfinder);
  container.Bind<IGallery>(&services->gallery);
  container.Bind<IShareSheet>(&services->share);
  container.Bind<IAddressBook>(&services->addressBook);
  container.Bind<IPhoneNumbers>(&services->phoneNumbers);
  container.Bind<IGoogleSignIn>(&services->google);
  container.Bind<IAppleSignIn>(&services->apple);
}

void DesktopPlatform::AttachTo(Engine& engine) {
  services->display.AttachTo(engine);
  services->location.Probe();
  services->overlay.emplace(engine, services->banner, services->viewfinder, services->gallery);
}
