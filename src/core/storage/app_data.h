#pragma once

#include "core/storage/local_storage.h"

/// The map settings that the server sent last, for use before it answers again.
struct AppData : DataClassBase<AppData> {
  static constexpr auto ConstStringId = "AppData";

  void Save() const;

  QString LastMapType;
  QString LastMapCustomProviderURL;
  int LastMapWidth = 0;
  int LastMapHeight = 0;

  RECORD(AppData, LastMapType, LastMapCustomProviderURL, LastMapWidth, LastMapHeight)
};
