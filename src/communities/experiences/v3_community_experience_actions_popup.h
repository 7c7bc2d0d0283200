/*
 * Pairs each action button with its handler, and holds the records that Setup takes from the
 * opener.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "core/data/post_data.h"

/// Reports or deletes an experience.
class V3CommunityExperienceActionsPopup : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, sendReportRequest)
  FIELD(PathItemAsset*, deleteExperienceRequest)
  FIELD(QQuickItem*, reportExperience)
  FIELD(QQuickItem*, editExperience)
  FIELD(QQuickItem*, deleteExperience)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnReportClicked() { Run(SendReport()); }
  Q_INVOKABLE void DeleteExperience();
  Q_INVOKABLE void EditExperience();

 private:
  QString WallId() const;
  Task SendReport();
  Task SendDelete();

  // May be null, which WallId covers; postData may not, because Setup already dereferences it.
  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
  Ref<ExperienceTypeData> experienceData;
};
