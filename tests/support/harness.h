#pragma once

#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"
#include "core/screens/ui_system.h"
#include "core/session/user_auth.h"
#include "support/dev_server.h"
#include "support/driver.h"
#include "support/fake_platform.h"
#include "support/scripted_http.h"

class App;

struct HarnessOptions {
  /// The sample account to sign in with at the first start; a guest when blank.
  QString user;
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
  /// Makes the user this sample account, without the sign-in screens.
  void SignIn(const QString& email = Town::MAYA);
  /// The user opens a push with this data, once the app is ready for it.
  void OpenPush(const QMap<QString, QString>& data);
  void OpenLink(const QString& link);

  /// Opens a popup as a screen would, and lets it slide in and load.
  template <class T = UIPopupBase>
  T* Open(const QString& id, const Args& args = {}) {
    const Weak<T> popup = dynamic_cast<T*>(ui->ShowPopup(id, false, args));
    Settle();
    return popup;
  }
  /// The same with the screen's own record: `app.Open(WallPanelArgs{.wall = wall})`.
  template <class T = UIPopupBase, class R>
    requires requires { R::ID; }
  T* Open(R record) {
    return Open<T>(R::ID, Args::Of(std::move(record)));
  }
  bool IsOpen(const QString& id) const { return ui->PopupIsOpened(id); }
  /// The id of the popup on top.
  QString Top() const { return ui->FocusedUI(); }

  QString DataDir() const { return data.path(); }

  Inject<IUISystem> ui;
  Inject<IUserAuthSystem> auth;
  Inject<IUserProfile> profile;
  DevServer server;
  ScriptedHttp http;
  FakePlatform platform;

 protected:
  bool IsBusy() const override { return http.IsBusy() || Driver::IsBusy(); }

 private:
  void FinishStartUp();

  HarnessOptions options;
  QTemporaryDir data;
  std::unique_ptr<App> app;
};
