/*
 * Makes the media kit on the first call and keeps it until exit.
 */
#include "platform/media_kit.h"

#include "platform/modules.h"

IMediaKit& MediaKit() {
  static const std::unique_ptr<IMediaKit> kit(
      reinterpret_cast<MediaKitModule::Factory>(ModuleFunction(MediaKitModule::NAME, MediaKitModule::FACTORY))());
  return *kit;
}
