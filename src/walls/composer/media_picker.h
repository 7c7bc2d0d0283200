#pragma once

#include "core/data/enums.h"
#include "core/data/screen_modes.h"
#include "engine/async/task.h"
#include "engine/base/args.h"

/// A photo or video from the device, with the arguments that its attachment view is set up with.
struct PickedMedium {
  MediaType type = MediaType::Photo;
  Args args;
};

/// Gets photos or videos from the device behind the loading icon. When that fails it tells the user and gives none.
Async<List<PickedMedium>> PickMedia(CaptureOrLibrary source, MediaType type, bool showsLoadingIcon = true);
/// The same after asking whether it is to be a photo or a video.
Async<List<PickedMedium>> PickMedia(CaptureOrLibrary source, bool showsLoadingIcon = true);
