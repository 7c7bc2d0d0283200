#pragma once

#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "feed/highlights/highlight_post_controller.h"
#include "feed/highlights/highlight_strip.h"

/// What the highlight screens share: the pages of posts, the strip and the pager that show them, and the ways out.
class BaseHighlightPopup : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getPostRootDataRequest)
  FIELD(HighlightStrip*, strip)
  FIELD(BaseHighlightPostController*, postController)

 public:
  BaseHighlightPopup();
  void Setup(const Args& args) override;
  void ShowAnimation(Callback onFinish, Callback onUpdate) override;
  void Close() override;
  void OnBack() override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }
  Q_INVOKABLE void OnPressMap() { postController->PanelDragged(DragDirection::Down); }

  virtual void OnScrollFarLeft() {}
  /// Asks for older posts, and tells whether an answer is to come.
  virtual bool OnScrollFarRight();
  bool IsOnEndOfPosts() const { return isOnEndOfPosts; }
  void HighlightPageChanged(int highlightIndex) { strip->HighlightPageChanged(highlightIndex); }
  void HighlightsClosed();
  void GoBackToHome();

 protected:
  static constexpr char END_OF_POSTS[] = "Reached the end of posts";

  void OnShowingOver() override;
  void RequestPostRootData();
  /// Drops the posts and any page on its way.
  void ForgetPosts();
  void SetTemplatesForData(const PostRootData& page);
  virtual void OnRetrievePostData();
  virtual void OnHighlightItemToggle(bool isOn, int highlightIndex);
  virtual void ForceFocusHighlight(int index);
  void HideLoading();

  HighlightPosts highlightsData = std::make_shared<HighlightPosts::element_type>();
  QString userId;
  /// How many posts at the head of the list are not the user's highlights.
  int minPostCount = 0;
  /// What its pager and its source tell it; a subclass binds its own events here in its constructor.
  EventTable events;

 private:
  Task LoadPage();
  void HandlePostRootData(const PostRootData& page);
  bool PostAlreadyExistsOrDeleted(const PostData& post) const;
  void CheckIfCanShowTutorial();

  QString highlightToken = "";
  bool isOnEndOfPosts = false;
  Routine pageRequest;
};
