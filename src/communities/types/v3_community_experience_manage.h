#pragma once

#include "communities/types/experience_type_picker.h"

/// Collects changes to a community's experience types and saves them in one go.
class V3CommunityExperienceManage : public CommunityPopup {
  Q_OBJECT
  FIELD(ExperienceTypePicker*, typePicker)
  FIELD(PathItemAsset*, addExperienceRequest)
  FIELD(PathItemAsset*, editExperienceRequest)
  FIELD(PathItemAsset*, deleteExperienceRequest)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressSave() { Run(Save()); }

 private:
  using ChangeType = CommunityNewTypeArgs::ChangeType;

  void Record(const CommunityNewTypeArgs& change);
  RequestPromise<> SendChange(const CommunityNewTypeArgs& change);
  Task Save();

  /// The last change of each type, in the order of their first ones.
  List<CommunityNewTypeArgs> changes;
};
