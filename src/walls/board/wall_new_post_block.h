#pragma once

#include "core/data/new_post_data.h"
#include "core/data/post_data.h"
#include "core/data/screen_modes.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "ui/images/url_image.h"
#include "ui/list/cell.h"
#include "walls/composer/token_input.h"

/// The board's row for writing: it sends text posts and check-ins itself, and opens the composer for anything more.
/// Its listener hears "CreateNewPost" for each.
class WallNewPostBlock : public BaseCell, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, sendPostRequest)
  FIELD(UrlImage*, profileIconForNewPost)
  FIELD(TokenInput*, textInputField)
  FIELD(QQuickItem*, sendPostButton)

 public:
  /// `point` is where the board was opened.
  void SetWall(const Ref<WallData>& wall, const LatLongAltitude& point);
  void ClearText() { textInputField->SetText(""); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnPressedCreateNewPost() { OpenComposer(CaptureOrLibrary::Unknown); }
  Q_INVOKABLE void OnPressedNewCapturePost();
  Q_INVOKABLE void OnPressedNewLibraryPost();
  Q_INVOKABLE void OnPressedSendTextPost();
  Q_INVOKABLE void OnPressedCheckIn();

 protected:
  void OnCreated() override;

 private:
  bool RequireWall() const;
  void OpenComposer(CaptureOrLibrary mediaSource);

  Task Send(NewPostBodyData body, ScopeGuard busy);

  Inject<IUISystem> uiSystem;
  Ref<WallData> wallData;
  LatLongAltitude location;
  EventTable Events();
  EventTable events = Events();
};
