/*
 * Declares a screen with two roles whose state is held in a few members: postData tells viewer
 * from host at Setup, isLiveBroadcasting tells whether the host is on air, and the routines tell
 * which step is pending. The host's path runs through StartPreview, GoLive, SendLivePost,
 * StartStream and EndLive; CancelGoingLive leads back to practice from a send that did not finish.
 */
#pragma once

#include <QSet>

#include "chats/broadcast/broadcast_screen_base.h"
#include "chats/broadcast/video_streamer.h"
#include "core/events/event_table.h"
#include "core/rest/request.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

/// A live broadcast: the viewer's screen when it is given the live post, else the host's (broadcast_popup_host.cpp).
class BroadcastPopup : public BroadcastScreenBase, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, sendLivePostRequest)
  FIELD(PathItemAsset*, endLivePostRequest)
  FIELD(PathItemAsset*, likeRequest)
  FIELD(PathItemAsset*, dislikeRequest)
  FIELD(Label*, viewsCountText)
  FIELD(InputField*, titleInput)
  FIELD(Toggle*, likeToggle)
  /// These two are on while the device is off.
  FIELD(Toggle*, micToggle)
  FIELD(Toggle*, videoToggle)
  FIELD(Button*, goLiveButton)
  FIELD(Picture*, videoTexture)
  FIELD(QQuickItem*, noVideoObject)
  FIELD(QQuickItem*, connectingLabel)
  FIELD(QQuickItem*, liveLabel)
  FIELD(QQuickItem*, notLiveLabel)
  LIST_FIELD(QQuickItem, viewOnlyModeObjects)
  LIST_FIELD(QQuickItem, editModeObjects)
  LIST_FIELD(QQuickItem, practiceModeObjects)
  LIST_FIELD(QQuickItem, liveModeObjects)
  LIST_FIELD(QQuickItem, liveEndedModeObjects)

 public:
  // SetAsViewMode uses these as indexes into its list of groups, so the order here and there must
  // match.
  enum class ViewMode { ViewOnly, Edit, Practice, Live, LiveEnded };

  void Setup(const Args& args) override;
  void Close() override;
  void OnBack() override { OnPressClose(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressGoLiveButton();
  Q_INVOKABLE void OnPressEndLiveButton();
  // A host on air is asked first; anyone else leaves at once.
  Q_INVOKABLE void OnPressClose() { isLiveBroadcasting ? OnPressEndLiveButton() : Close(); }
  Q_INVOKABLE void OnPressPracticeButton() { SetAsViewMode(ViewMode::Practice); }
  Q_INVOKABLE void OnPressEditButton() { SetAsViewMode(ViewMode::Edit); }
  Q_INVOKABLE void OnPressProfileButton();
  Q_INVOKABLE void OnPressOptions();
  Q_INVOKABLE void OnPressLocation();
  Q_INVOKABLE void OnPressSwitchCamera();
  Q_INVOKABLE void OnToggleLike(bool value);
  Q_INVOKABLE void OnToggleVideo(bool value);
  Q_INVOKABLE void OnToggleMic(bool value);
  Q_INVOKABLE void OnTitleChangeValue(const QString& value);

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  void OnAppQuit() override { ReleaseDevices(); }
  void ReleaseDevices();
  /// The credentials in the live post; absent, with a line in the log, when it has none.
  Ref<Live> LiveOfPost() const;
  void CreateStreamer();
  void Watch();
  void SetAsViewMode(ViewMode mode);
  void ShowVideo(bool show);
  void ShowOnAir(bool onAir);
  // Set without notifying, or OnToggleLike would run for a change that the user did not make.
  void ShowLike() { likeToggle->SetIsOnWithoutNotify(postData && postData->iLikeIt); }

  Task StartPreview();
  void GoLive();
  Task SendLivePost();
  void StartStream();
  void CancelGoingLive();
  Task EndLive();

  std::unique_ptr<IVideoStreamer> videoStreamer;
  Routine permissionWait;
  Routine uploadCoroutine;
  Routine ending;
  // Tracks the sending of the live post, so that the End button can abort it.
  RequestHandle lastOperation;
  // A set, so an id reported twice counts once: 7, 9, 7 gives 2.
  QSet<quint32> usersOnStream;
  // True from StartStream until the server has accepted the end.
  bool isLiveBroadcasting = false;
  // Events runs during construction, so it only binds handlers; they read the other members when
  // an event arrives.
  EventTable events = Events();
};
