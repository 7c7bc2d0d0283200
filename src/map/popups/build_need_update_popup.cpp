#include "map/popups/build_need_update_popup.h"

#include "core/data/enums.h"
#include "platform/device.h"

void BuildNeedUpdatePopup::Setup(const Args& args) {
  storeUrl = args.Text(1);
  Objects::SetActive(skipButtonBlock, args.Get<BuildCompareResult>(0) == BuildCompareResult::RecommendedUpdate);
}

void BuildNeedUpdatePopup::OnBack() {
  if (skipButtonBlock->isVisible()) Close();
}

void BuildNeedUpdatePopup::OnPressedGoToStore() { Inject<IDevice>()->OpenUrl(storeUrl); }

QML_TYPE(BuildNeedUpdatePopup)
#include "moc_build_need_update_popup.cpp"
