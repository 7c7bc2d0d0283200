#pragma once

#include <QColor>
#include "engine/scene/component.h"
#include "engine/widgets/toggle.h"

class TabController;

/// One tab: its panel, what shows with that, and the graphics that take the bar's colours. On a toggle it keeps the
/// toggle's state, and the toggle going on selects it.
class SingleTabController : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(bool, isDefault, false)
  /// None for a tab that changes what one panel shows.
  OPTIONAL_FIELD(QQuickItem*, tabPanel, nullptr)
  LIST_FIELD(QQuickItem, objectsToEnable)
  LIST_FIELD(QQuickItem, objectsToColor)

 public:
  void Init(TabController* controller) { tabController = controller; }
  bool IsDefault() const { return isDefault; }
  bool IsTabEnabled() const { return tabEnabled; }
  void SetEnabled() { Switch(true); }
  void SetDisabled() { Switch(false); }
  Q_INVOKABLE void OnSelected();
  Q_INVOKABLE void RemoveMe();
  /// Leaves the bar and hides the tab, for a tab that templates still name.
  void Leave();

 protected:
  void OnCreated() override;

 private:
  void Switch(bool selected);
  void OnToggled(bool on);

  Weak<TabController> tabController;
  QPointer<Toggle> toggle;
  bool tabEnabled = false;
};

/// A bar of tabs, of which the selected one shows its panel.
class TabController : public Component {
  Q_OBJECT
  LIST_FIELD(SingleTabController, tabs)
  Q_PROPERTY(QColor enabledColor READ EnabledColor WRITE SetEnabledColor REQUIRED)
  Q_PROPERTY(QColor disabledColor READ DisabledColor WRITE SetDisabledColor REQUIRED)

 public:
  QColor EnabledColor() const { return enabledColor; }
  QColor DisabledColor() const { return disabledColor; }
  QColor ColorFor(bool selected) const { return selected ? enabledColor : disabledColor; }
  /// Deselects every other tab.
  void SetTabSelected(const SingleTabController* tab);
  void RemoveMe(SingleTabController* tab);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void SetEnabledColor(const QColor& color) { Recolour(enabledColor = color); }
  void SetDisabledColor(const QColor& color) { Recolour(disabledColor = color); }
  /// A colour that changes later, such as a community's once it is known, reaches the tabs at once.
  void Recolour(const QColor&);

  QColor enabledColor;
  QColor disabledColor;
  bool started = false;
};
