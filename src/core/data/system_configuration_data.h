#pragma once

#include <QString>

#include "core/data/enums.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// The server's map settings and the app versions that it supports.
struct SystemConfigurationData {
  /// Whether an app of this version, such as "3.5.2.138", should be updated.
  BuildCompareResult CompareWith(const QString& appVersion) const;
  int GetLatestVersion() const { return androidLatestVersion; }
  int GetSupportedVersion() const { return androidSupportedVersion; }
  QString GetStoreLink() const { return androidStoreLink; }

  ::MapSource MapSource = ::MapSource::GoogleMaps;
  QString MapSourceCustomUrl;
  int MapWidth = 0;
  int MapHeight = 0;
  int iosLatestVersion = 0;
  int iosSupportedVersion = 0;
  QString iosStoreLink;
  int androidLatestVersion = 0;
  int androidSupportedVersion = 0;
  QString androidStoreLink;

  RECORD(SystemConfigurationData, MapSource, MapSourceCustomUrl, MapWidth, MapHeight, iosLatestVersion,
         iosSupportedVersion, iosStoreLink, androidLatestVersion, androidSupportedVersion, androidStoreLink)
};
