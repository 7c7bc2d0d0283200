#include "map/tutorial/v3_tool_tip_indicators.h"

#include "core/profile/i_user_profile.h"
#include "core/storage/user_settings.h"
#include "ui/widgets/wall_post_category_toggle.h"

void V3ToolTipIndicators::Setup(const Args&) {
  const auto& categories = Inject<IUserProfile>()->PostCategories();
  // The first is that of general posts, which colour no pin.
  for (int i = 1; i < categories.Count(); ++i) {
    auto* chip = Objects::Instantiate<WallPostCategoryToggle>(categoryTogglePrefab, categoryToggleContent);
    chip->SetToggle(categories[i]);
    chip->GetToggle()->SetIsOn(true);
  }
}

void V3ToolTipIndicators::Close() {
  UIPopupBase::Close();
  auto settings = LocalStorage::Read<UserSettings>();
  if (settings.tooltipHistory.Contains(ToolTipID)) return;
  settings.tooltipHistory.push_back(ToolTipID);
  settings.Save();
}

QML_TYPE(V3ToolTipIndicators)
#include "moc_v3_tool_tip_indicators.cpp"
