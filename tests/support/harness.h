#pragma once

#include "core/screens/ui_popup_base.h"
#include "core/screens/ui_system.h"
#include "support/dev_server.h"
#include "support/driver.h"
#include "support/fake_platform.h"
#include "support/scripted_http.h"

class App;

struct HarnessOptions {
  /// False leaves the call of `Start` to the test, after it has scripted replies or set fakes.
  bool start = true;
  /// Leaves the tutorial and the other first-run hints to show.
  bool firstRun = false;
  /// Lets the server draw the map; otherwise every tile is one plain colour, which is much quicker.
  bool realTiles = false;
};

/// The real app off screen, in a temporary data folder, against a development server of its own.
class Harness : public Driver {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness() override;

  /// Starts the app and lets it settle. Called again, it first quits the running app, and so restarts on its data.
  void Start();
  void Quit();

  /// Opens a popup as a screen would, and lets it slide in and load.
  template <class T = UIPopupBase>
  T* Open(const QString& id, const Args& args = {}) {
    const Weak<T> popup = dynamic_cast<T*>(ui->ShowPopup(id, false, args));
    Settle();
    return popup;
  }
  bool IsOpen(const QString& id) const { return ui->PopupIsOpened(id); }
  /// The id of the popup on top.
  QString Top() const { return ui->FocusedUI(); }

  QString DataDir() const { return data.path(); }

  Inject<IUISystem> ui;
  DevServer server;
  ScriptedHttp http;
  FakePlatform platform;

 protected:
  bool IsBusy() const override { return http.IsBusy() || Driver::IsBusy(); }

 private:
  HarnessOptions options;
  QTemporaryDir data;
  std::unique_ptr<App> app;
};
