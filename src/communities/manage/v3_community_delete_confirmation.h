#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

/// Deletes a community once the user has typed the word.
class V3CommunityDeleteConfirmation : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, deleteCommunityRequest)
  FIELD(InputField*, deleteInputField)
  FIELD(Button*, deleteButton)

 public:
  static constexpr char DELETE[] = "DELETE";

  void Setup(const Args& args) override;
  /// Also Enter in the field, so it asks for the word itself.
  Q_INVOKABLE void OnPressDelete() {
    if (deleteInputField->Text() == DELETE) Run(DeleteCommunity());
  }

 private:
  Task DeleteCommunity();
};
