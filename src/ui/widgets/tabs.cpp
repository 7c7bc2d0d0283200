#include "ui/widgets/tabs.h"

#include "ui/widgets/colorizers.h"

void SingleTabController::Init(TabController* controller) { tabController = controller; }

void SingleTabController::Switch(bool selected) {
  Tint::Set(objectsToColor, tabController->ColorFor(selected));
  Objects::SetActive(tabPanel, selected);
  Objects::SetActive(objectsToEnable, selected);
  tabEnabled = selected;
}

void SingleTabController::OnSelected() {
  SetEnabled();
  tabController->SetTabSelected(this);
}

void SingleTabController::RemoveMe() {
  Objects::SetActive(tabPanel, false);
  tabController->RemoveMe(this);
  Objects::Destroy(Item());
}

void TabController::OnStarted() {
  for (SingleTabController* tab : tabs) {
    tab->Init(this);
    tab->IsDefault() ? tab->SetEnabled() : tab->SetDisabled();
  }
}

void TabController::SetTabSelected(const SingleTabController* tab) {
  for (SingleTabController* other : tabs) {
    if (other != tab) other->SetDisabled();
  }
}

void TabController::RemoveMe(SingleTabController* tab) {
  tabs.Remove(tab);
  if (tab->IsTabEnabled() && !tabs.empty()) tabs.front()->SetEnabled();
}

QML_TYPE(SingleTabController)
QML_TYPE(TabController)

#include "moc_tabs.cpp"
