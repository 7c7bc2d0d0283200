/*
 * Stages the notices, toasts and overlays that screens share; none of these bodies signs in or
 * asks the server for data. Toasts and indicators go through the UI system, while dialogs go
 * through Notices. As they all lie over the same window, each state has to be cleared before the
 * next one is shot.
 */
#include "core/screens/notices.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_system.h"
#include "gallery/gallery.h"

namespace {
// Leaves no toast, indicator or overlay switched on by the end, so the caller's own notice can be
// shown over a clear window.
void ShotOfOverlays(Harness& app) {
  const Inject<IUISystem> ui;
  const auto shot = [&](const QString& state) {
    app.Settle();
    app.Shot("PopupTools/" + state);
  };
  // The calls are stored rather than made here, so that each toast appears just before its own
  // shot.
  const std::pair<QString, std::function<void()>> toasts[] = {
      {"message", [&] { ui->ShowMessage("Your post was published"); }},
      {"warning", [&] { ui->ShowWarning("Cannot get posts for this wall"); }},
      {"feedback", [&] { ui->ShowMessage("Thank you", "We will look into your report", true); }},
      {"clickable", [&] { ui->ShowClickablePopup("Maya sent you a message", nullptr); }},
  };
  for (const auto& [name, show] : toasts) {
    show();
    shot("toast-" + name);
    // Gives the toast time to leave, or it would still be in the next picture.
    app.Step(5);
  }
  ScopeGuard indicator = ui->Busy();
  shot("loading");
  // One guard serves both indicators in turn: the assignment replaces the busy one, and the
  // release below ends the upload before the watermark is shot.
  indicator = ui->Uploading([] {});
  shot("uploading");
  indicator.Release();
  ui->ShowTirvoWatermark(true);
  shot("watermark");
  ui->ShowTirvoWatermark(false);
  ui->ShowLoadingCity(true);
  shot("loading-city");
  ui->ShowLoadingCity(false);
}
}  // namespace

SCREEN("PopupTools/PopupDragPanel") {
  ShotOfOverlays(app);
  Notices::Show(nullptr, "Pull me down", "A flick closes a sheet; a slow pull springs back.", {});
  app.Settle();
}

SCREEN("V2GenericNotice") {
  Notices::Ask(GenericPopupType::LEAVE_CONVO);
  app.Settle();
  app.Shot("V2GenericNotice-delete");
  // Dismisses the first question, so that the error is shown alone.
  app.Back();
  Notices::Ask(GenericPopupType::ERROR, "Ooops", "There is no internet connection or bad network");
  app.Settle();
}

SCREEN("V2ChatLocationNotice") {
  Notices::Ask(ChatLocationNoticeArgs{{.type = GenericPopupType::LOCATION_NOTICE}});
  app.Settle();
}

SCREEN("V2GenericAction") {
  Notices::Choose("Choose Your Action", "What would you like to do with this member?", {"VIEW PROFILE", "REMOVE"});
  app.Settle();
}

SCREEN("V2BroadcastConfirmPopup") {
  Notices::Ask(BroadcastConfirmArgs{{.title = "START LIVE STREAMING?", .labels = {"", "GO LIVE", "NOT YET"}}});
  app.Settle();
}

SCREEN("V3GenericNotice") {
  Notices::Show(nullptr, "Remove this member?", "They can ask to join again.",
                {{NoticeButton::Red, "Remove"}, {NoticeButton::Border, "Keep"}});
  app.Settle();
}
