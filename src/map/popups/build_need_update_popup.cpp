/*
 * Keeps the store link for the button, and shows the skip block only when the update is merely
 * recommended.
 */
#include "map/popups/build_need_update_popup.h"

#include "core/data/enums.h"
#include "core/screens/records/map_screens.h"
#include "platform/device.h"

void BuildNeedUpdatePopup::Setup(const Args& args) {
  const auto opened = args.Opened<BuildNeedUpdateArgs>();
  storeUrl = opened.storeLink;
  Objects::SetActive(skipButtonBlock, opened.result == BuildCompareResult::RecommendedUpdate);
}

void BuildNeedUpdatePopup::OnBack() {
  // For any other result the block is hidden, and going back leaves the popup open.
  if (skipButtonBlock->isVisible()) Close();
}

void BuildNeedUpdatePopup::OnPressedGoToStore() { Inject<IDevice>()->OpenUrl(storeUrl); }

QML_TYPE(BuildNeedUpdatePopup)
#include "moc_build_need_update_popup.cpp"
