/*
 * Writes the bundle version into the label on start, so that 1.2 reads "v.1.2".
 */
#include "ui/widgets/build_version_info.h"

#include "core/helpers/bundle_version.h"
#include "engine/text/format.h"

void BuildVersionInfoBlockController::OnStarted() {
  versionValue->SetText(Format("v.{0}", CurrentBundleVersion::version));
}

QML_TYPE(BuildVersionInfoBlockController)

#include "moc_build_version_info.cpp"
