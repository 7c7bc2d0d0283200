#include "map/tutorial/v3_tool_tip_indicators.h"

#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "core/storage/user_settings.h"
#include "map/home/home_panel.h"
#include "ui/widgets/wall_post_category_toggle.h"

void V3ToolTipIndicators::Setup(const Args&) {
  // A card of the home screen: every other screen, even one opened before it, stays above it.
  const UIPopupBase* home = uiSystem->FindOpenedPopup(Constants::POPUP_NAME_HOMEPANEL);
  Rect().SetSiblingIndex(home ? home->Rect().SiblingIndex() + 1 : 0);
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

void V3ToolTipIndicators::Update() {
  // It explains the home screen's pins, so it steps aside for what takes their place: the highlights that the home
  // screen opens over the map, and screens that hide the home screen, such as the tour. It is meant for guests, and a
  // guest who signs in while it shows becomes a member, who never sees it.
  const auto* home = uiSystem->FindOpenedPopup<HomePanel>(Constants::POPUP_NAME_HOMEPANEL);
  const bool shown = home && home->IsActive() && !home->IsReviewingHighlights() && userAuthSystem->IsAnonymous();
  if (legend->isVisible() != shown) legend->setVisible(shown);
}

QML_TYPE(V3ToolTipIndicators)
#include "moc_v3_tool_tip_indicators.cpp"
