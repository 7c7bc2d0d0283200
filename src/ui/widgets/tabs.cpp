/*
 * Keeps a bar's tabs in step: a selected tab switches itself on, then has the controller switch
 * the others off. All changes to a tab's look and state go through Switch, which needs the
 * controller from Init.
 */
#include "ui/widgets/tabs.h"

#include "ui/widgets/colorizers.h"

void SingleTabController::OnCreated() {
  toggle = qobject_cast<Toggle*>(Item());
  if (toggle) toggle->onValueChanged.Subscribe(this, &SingleTabController::OnToggled);
}

void SingleTabController::OnToggled(bool on) {
  // A tap on the selected tab leaves it selected.
  on ? OnSelected() : Switch(tabEnabled);
}

void SingleTabController::Switch(bool selected) {
  Tint::Set(objectsToColor, tabController->ColorFor(selected));
  Objects::SetActive(tabPanel, selected);
  Objects::SetActive(objectsToEnable, selected);
  // Without notification, or the toggle would call OnToggled and select again from inside the
  // switch.
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
  tabEnabled = selected;
}

void SingleTabController::OnSelected() {
  SetEnabled();
  tabController->SetTabSelected(this);
}

void SingleTabController::RemoveMe() {
  // The panel goes first, because RemoveMe may at once show the panel of the next tab.
  Objects::SetActive(tabPanel, false);
  tabController->RemoveMe(this);
  Objects::Destroy(Item());
}

void SingleTabController::Leave() {
  Objects::SetActive(tabPanel, false);
  tabController->RemoveMe(this);
  SetActive(false);
}

void TabController::OnCreated() {
  for (SingleTabController* tab : tabs) tab->Init(this);
}

void TabController::OnStarted() {
  for (SingleTabController* tab : tabs) tab->IsDefault() ? tab->SetEnabled() : tab->SetDisabled();
  started = true;
}

void TabController::SetTabSelected(const SingleTabController* tab) {
  for (SingleTabController* other : tabs) {
    if (other != tab) other->SetDisabled();
  }
}

void TabController::RemoveMe(SingleTabController* tab) {
  tabs.Remove(tab);
  // Removing an unselected tab leaves the selection alone; removing the selected one passes it to
  // the first that is left.
  if (tab->IsTabEnabled() && !tabs.empty()) tabs.front()->SetEnabled();
}

void TabController::Recolour(const QColor&) {
  // OnStarted paints every tab with the colours set by then, so earlier changes need no pass.
  if (!started) return;
  for (SingleTabController* tab : tabs) tab->IsTabEnabled() ? tab->SetEnabled() : tab->SetDisabled();
}

QML_TYPE(SingleTabController)
QML_TYPE(TabController)

#include "moc_tabs.cpp"
