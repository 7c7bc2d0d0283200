#pragma once

#include <QString>

#include "core/data/enums.h"
#include "core/helpers/popup_paths.h"

/// "V2MoreProfilePopup": what can be done about another user.
struct MoreProfileArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_MORE_PROFILE_V2;

  QString userId;
};

/// "V2BuildNeedUpdatePopup": offers a newer version of the app, or insists on it.
struct BuildNeedUpdateArgs {
  static constexpr auto ID = Constants::POPUP_BUILD_NEED_UPDATE;

  /// Only a recommended update may be skipped.
  BuildCompareResult result = BuildCompareResult::Unknown;
  QString storeLink;
};

/// "V2WebViewPopup": a web page inside the app.
struct WebViewArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WEBVIEW;

  /// An address, or the name of a page in content/pages.
  QString page;
  QString title;
};
