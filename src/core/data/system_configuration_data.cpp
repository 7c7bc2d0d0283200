/*
 * Packs a version into one number and ranks it against the server's limits.
 */
#include "core/data/system_configuration_data.h"

#include <QStringList>

BuildCompareResult SystemConfigurationData::CompareWith(const QString& appVersion) const {
  const QStringList parts = appVersion.split('.');
  qint64 number = 0;
  for (int i = 0; i < 3; ++i) number = number * 1000 + parts.value(i).toInt();
  if (number < GetSupportedVersion()) return BuildCompareResult::NeedUpdate;
  return number < GetLatestVersion() ? BuildCompareResult::RecommendedUpdate : BuildCompareResult::NoNeedUpdate;
}
