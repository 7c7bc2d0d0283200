#pragma once

#include "engine/scene/component.h"

/// Wants the back key. Of all enabled handlers only the one enabled last gets it, and none under the loading icon.
class AndroidButtonBackBase : public Component {
  Q_OBJECT

 public:
  virtual void OnButtonBackComplete() {}
  bool HoldsKey() const { return IsActive() && AreHooksEnabled(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Quits the app. The home screen carries it, and may come back under open screens, so it always ranks last.
class AndroidButtonBackApplicationQuit : public AndroidButtonBackBase {
  Q_OBJECT

 public:
  void OnButtonBackComplete() override;

 protected:
  void OnEnabled() override;
};

/// Hands the key to whoever listens.
class BackKeyHandler : public AndroidButtonBackBase {
  Q_OBJECT

 public:
  void OnButtonBackComplete() override { onPressed.Raise(); }

  Event<> onPressed;
};
