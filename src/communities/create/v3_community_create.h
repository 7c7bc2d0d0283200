/*
 * Declares the wizard's widgets, its steps and the little state it keeps between them: the chosen
 * location and the current tab.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "communities/forms/color_picker.h"
#include "communities/forms/image_picker.h"
#include "communities/forms/privacy_picker.h"
#include "communities/types/experience_type_picker.h"
#include "engine/widgets/toggle.h"
#include "ui/layout/expanding_rect.h"

/// The three-step wizard that founds a community at a map point.
class V3CommunityCreate : public CommunityPopup {
  Q_OBJECT
  LIST_FIELD(ExpandingRectTransform, headersObject)
  LIST_FIELD(ExpandingRectTransform, bodyObject)
  FIELD(ExpandingRect*, experiencePinRect)
  LIST_FIELD(Toggle, experiencePinIcon)
  FIELD(InputField*, nameInputField)
  FIELD(InputField*, descriptionInputField)
  FIELD(CommunityImagePicker*, imagePicker)
  FIELD(CommunityColorPicker*, colorPicker)
  FIELD(ExperienceTypePicker*, typePicker)
  FIELD(CommunityPrivacyPicker*, privacyPicker)
  FIELD(Button*, nextButton)
  FIELD(PathItemAsset*, postCommunityRequest)

 public:
  // The values serve as indexes into headersObject and bodyObject, so their order must match the
  // order of those lists.
  enum CommunityCreateTab { BasicInfo, Details, Privacy };
  static constexpr double ZOOM_IN_LEVEL = 20;
  // Used on the Details tab; the other tabs use ZOOM_IN_LEVEL.
  static constexpr double ZOOM_OUT = 19;
  static constexpr double ZOOM_SPEED = 0.4;

  void Setup(const Args& args) override;
  // Also tells the listener with BACK, whichever way the wizard is closed through it.
  void Close() override;
  Q_INVOKABLE void OnPressNext();
  Q_INVOKABLE void OnPressPrevious();
  Q_INVOKABLE void OnPressBack() { Close(); }

 private:
  void OnChangeTab(int index);
  void UpdateExperiencePins();
  CommunityData Draft() const;
  Task PostCommunityRequest();

  // Kept unrounded as it was opened; Draft rounds it for the request.
  LatLongAltitude location;
  int currentTab = BasicInfo;
};
