#pragma once

#include "communities/common/community_popup.h"
#include "core/data/community_member_data.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

/// Names a circle, sets who sees it, and creates, saves or deletes it.
class V3CommunityCircleEditDetails : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, createCircleRequest)
  FIELD(PathItemAsset*, editCircleDetailsRequest)
  FIELD(PathItemAsset*, deleteCircleRequest)
  FIELD(Label*, headerText)
  FIELD(InputField*, circleNameIF)
  FIELD(Toggle*, adminsOnlyToggle)
  FIELD(Toggle*, membersToggle)
  FIELD(Toggle*, everyoneToggle)
  FIELD(QQuickItem*, membersPanel)
  FIELD(Label*, membersCountText)
  FIELD(Button*, createButton)
  FIELD(QQuickItem*, savePanel)
  FIELD(Button*, saveButton)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnCircleTitleChanged(const QString& text);
  /// Enter in the name: what the shown button would do, if it can.
  Q_INVOKABLE void OnSubmitTitle();
  Q_INVOKABLE void OnCreateClicked();
  Q_INVOKABLE void OnSaveClicked();
  Q_INVOKABLE void OnDeleteCircleClicked();
  Q_INVOKABLE void OnMembersChangeClicked() { Close(); }

 private:
  void WirePrivacy(Toggle* toggle, CommunityCirclePrivacy privacy);
  void UpdateButtons();
  /// Sends the event and closes if the request succeeds.
  Task Submit(RequestBuilder request, QString evName, Arg args = {});

  Ref<CommunityCircleData> communityCircleData;
  QString originalCommunityCircleTitle;
  CommunityCirclePrivacy originalCommunityCirclePrivacy = CommunityCirclePrivacy::AdminsOnly;
};
