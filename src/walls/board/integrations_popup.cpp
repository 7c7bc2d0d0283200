/*
 * Lists a wall's events: the tapped one heads the list at once, and the others join it when the
 * reply comes.
 */
#include "walls/board/integrations_popup.h"
#include "core/screens/records/walls_screens.h"

#include "walls/board/integrations_tab_controller.h"

void IntegrationsPopup::Setup(const Args& args) {
  const auto opened = args.Opened<IntegrationsArgs>();
  wallData = opened.wall;
  headerLabel->SetText(EnumName(opened.heading) + "s");
  detailsLabel->SetText(wallData->address);
  posts.Insert(0, opened.first);

  Run(Load());
}

Task IntegrationsPopup::Load() {
  SetLoading(WallPostsDirection::Down, true);
  // Started before the wait, so that the list can show the tapped event in the meantime.
  scrollRectPosts->Initialize(this);
  const auto events = co_await RequestWallEvents(getPostSyndicationRequest, wallData->id);
  // The popup may have begun to close during the wait, so neither the list nor a message is
  // touched then.
  if (IsClosing()) co_return;
  SetLoading(WallPostsDirection::Down, false);
  if (!events) {
    ReportFailure(events.Error());
    co_return uiSystem->ShowMessage(CANNOT_GET_POSTS);
  }
  if (posts.Add(*events)) ReloadRows();
}

void IntegrationsPopup::BindCard(BasePostItem& card, const Ref<PostData>& post) {
  card.Setup(wallData, post, WallPostItemViewType::Normal);
}

QML_TYPE(IntegrationsPopup)
#include "moc_integrations_popup.cpp"
