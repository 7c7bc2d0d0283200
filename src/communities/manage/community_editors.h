#pragma once

#include "communities/common/community_popup.h"
#include "communities/forms/color_picker.h"
#include "communities/forms/image_picker.h"
#include "communities/forms/privacy_picker.h"
#include "engine/widgets/input_field.h"

/// The base of the screens that save a community's whole record, each opened with its own record of the community and
/// a listener.
class CommunityEditor : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, editCommunityRequest)

 protected:
  /// The shared record takes the edited values only once the server has them.
  Async<bool> SaveRecord(CommunityData edited);
  void Finish();
};

/// Edits a community's title, description, colour and picture.
class V3CommunityDetailsManage : public CommunityEditor {
  Q_OBJECT
  FIELD(InputField*, nameInputField)
  FIELD(InputField*, handleInputField)
  FIELD(InputField*, descriptionInputField)
  FIELD(CommunityImagePicker*, imagePicker)
  FIELD(CommunityColorPicker*, colorPicker)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressSave() { Run(Save()); }

 private:
  Task Save();
};

/// Edits a community's privacy level.
class V3CommunityPrivacyManage : public CommunityEditor {
  Q_OBJECT
  FIELD(CommunityPrivacyPicker*, privacyPicker)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressSave() { Run(Save()); }

 private:
  Task Save();
};
