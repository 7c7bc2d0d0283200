#pragma once

#include <QColor>
#include "engine/scene/component.h"

class TabController;

/// One tab: its panel, what shows with that, and the graphics that take the bar's colours.
class SingleTabController : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(bool, isDefault, false)
  FIELD(QQuickItem*, tabPanel)
  LIST_FIELD(QQuickItem, objectsToEnable)
  LIST_FIELD(QQuickItem, objectsToColor)

 public:
  void Init(TabController* controller);
  bool IsDefault() const { return isDefault; }
  bool IsTabEnabled() const { return tabEnabled; }
  void SetEnabled() { Switch(true); }
  void SetDisabled() { Switch(false); }
  Q_INVOKABLE void OnSelected();
  Q_INVOKABLE void RemoveMe();

 private:
  void Switch(bool selected);

  Weak<TabController> tabController;
  bool tabEnabled = false;
};

/// A bar of tabs, of which the selected one shows its panel.
class TabController : public Component {
  Q_OBJECT
  LIST_FIELD(SingleTabController, tabs)
  FIELD(QColor, enabledColor)
  FIELD(QColor, disabledColor)

 public:
  QColor ColorFor(bool selected) const { return selected ? enabledColor : disabledColor; }
  /// Deselects every other tab.
  void SetTabSelected(const SingleTabController* tab);
  void RemoveMe(SingleTabController* tab);

 protected:
  void OnStarted() override;
};
