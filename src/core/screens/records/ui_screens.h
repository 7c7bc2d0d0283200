#pragma once

#include <QImage>
#include <QQuickItem>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/data/preview_source.h"
#include "core/data/screen_modes.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"
#include "engine/widgets/sprite.h"

/// The record of a screen that two templates show: `R` under its own id, or `Also`, which adds nothing to it, under
/// the other's.
template <class R, class Also>
R OpenedAs(const Args& args) {
  static_assert(std::is_base_of_v<R, Also>);
  return args.Owner() == Also::ID ? R(args.Opened<Also>()) : args.Opened<R>();
}

/// "MessageToast": a toast that slides down from the top edge and leaves by itself.
struct MessageToastArgs {
  static constexpr auto ID = Constants::POPUP_MESSAGE_TOAST;

  QString text;
  /// How long it stays; none keeps the template's.
  std::optional<double> seconds;
};

/// "WarningToast": the same toast in a warning's colours.
struct WarningToastArgs : MessageToastArgs {
  static constexpr auto ID = Constants::POPUP_WARNING_TOAST;
};

/// "ClickableToast": a toast that runs `onClicked` when it is tapped.
struct ClickableToastArgs {
  static constexpr auto ID = Constants::POPUP_CLICKABLE_TOAST;

  QString text;
  std::function<void()> onClicked;
};

/// "FeedbackToast": a toast with a title.
struct FeedbackToastArgs {
  static constexpr auto ID = Constants::POPUP_FEEDBACK_TOAST;

  QString text;
  QString title;
  /// Shows the icon of an answered report or feedback.
  bool isReportOrFeedbackPanel = false;
};

/// "V2GenericNotice": a notice whose type picks its icon and buttons; the button pressed goes to `listener` as the
/// name of an event that carries a `GenericPopupEvent`.
struct GenericNoticeArgs {
  static constexpr auto ID = Constants::POPUP_NAME_GENERIC_POPUP;

  GenericPopupType type = GenericPopupType::DEFAULT;
  /// A null text keeps the template's.
  QString title;
  QString description;
  Weak<ICustomEventListener> listener;
  /// The icon of `GENERIC_OK`.
  Sprite sprite;
};

/// "V2ChatLocationNotice": the same notice, telling what sharing one's place in a chat shows.
struct ChatLocationNoticeArgs : GenericNoticeArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_LOCATION_NOTICE;
};

/// "V2GenericAction": a choice whose label pressed goes to `listener` as the name of an event.
struct GenericActionArgs {
  static constexpr auto ID = Constants::POPUP_NAME_GENERIC_ACTION;

  Weak<ICustomEventListener> listener;
  QString title;
  QString description;
  /// A button each, in order; an empty label leaves its button out.
  QStringList labels;
};

/// "V2BroadcastConfirmPopup": the same choice, asking whether to go live or to stop.
struct BroadcastConfirmArgs : GenericActionArgs {
  static constexpr auto ID = Constants::POPUP_NAME_BROADCAST_CONFIRM_POPUP;
};

/// "V3GenericNotice": a notice whose opener adds the buttons, as `Notices::Show` does.
struct ButtonNoticeArgs {
  static constexpr auto ID = Constants::POPUP_NAME_GENERIC_POPUP_V3;

  QString title;
  QString description;
};

/// "V2CaptureOrLibrarySelectorPopup": a choice between a video and a photo, or between camera and library.
struct CaptureOrLibrarySelectorArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CAPTURE_OR_LIBRARY_SELECTOR_V2;

  /// Asks for camera or library in place of video or photo.
  bool captureOrLibraryMenu = false;
};

/// "V2PreviewImagePopup": one picture over the whole screen, zoomed by pinch and double tap.
struct PreviewImageArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_PREVIEW_IMAGE;

  QImage image;
};

/// "V2FullScreenViewer": the attachments of one post or message, a page each.
struct FullscreenViewerArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_FULLSCREEN_VIEWER;

  PreviewSources views;
  /// The page that it opens on; the first when none.
  Weak<IPreviewSource> tapped;
  /// The item onto which a downward drag shrinks the page, or none.
  Weak<QQuickItem> sender;
};
