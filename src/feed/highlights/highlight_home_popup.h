#pragma once

#include "core/screens/back_key.h"
#include "core/session/user_auth.h"
#include "feed/highlights/base_highlight_popup.h"

/// The home screen's strip: the official wall's newest post, then the user's highlights. It is never on the stack.
class HighlightHomePopup : public BaseHighlightPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(PathItemAsset*, getWallPostsRequest)
  /// Stands in when the official post cannot be had.
  FIELD(QQuickItem*, tirvoHighlightItem)
  /// Inside the pager, so that it holds the key only while that shows.
  FIELD(BackKeyHandler*, backKey)

 public:
  void Setup(const Args& args) override;
  /// The strip stays; only its pager closes.
  void Close() override { postController->OnPressItemBack(); }
  void OnScrollFarLeft() override { strip->FoldAndRewind(); }
  Q_INVOKABLE void OnPressedOfficialWall();

 protected:
  void OnCreated() override { Setup({}); }
  void OnRetrievePostData() override;
  void OnHighlightItemToggle(bool isOn, int highlightIndex) override;
  void ForceFocusHighlight(int index) override;

 private:
  void LoadForUser();
  Task RequestTirvoHQWallData();
  void FailedToRetrieveTirvoWallData(const QString& error);
  void UnfoldFromScroll();
  void ForceHideStrip();
  bool IsMapFocused() const;
  bool IsPagerVisible() const { return highlightPostController->IsVisible(); }

  Inject<IUserAuthSystem> userAuthSystem;
  HighlightHomePostController* highlightPostController = nullptr;
  /// Whether the posts shown are a guest's; unset before the first session.
  std::optional<bool> loadedAsGuest;
  Routine officialRequest;
};
