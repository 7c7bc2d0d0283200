/*
 * Fills a form from a given experience type or a blank one, and writes the input back only on
 * saving. Saving and confirmed deletion both pass through `Finish`, which sends the type object
 * itself to the listener and then closes.
 */
#include "communities/types/v3_community_new_type.h"

#include "communities/common/presets.h"
#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"
#include "engine/widgets/toggle.h"

void V3CommunityNewType::Setup(const Args& args) {
  const auto [listener, given] = args.Opened<CommunityNewTypeScreenArgs>();
  SetOneListener(listener);
  changeType = given ? Edit : New;
  experienceTypeData = given ? given : MakeRef<ExperienceTypeData>();
  // The choice of icon is kept apart from the type, so leaving without saving changes nothing.
  icon = experienceTypeData->icon;

  nameInputField->SetText(experienceTypeData->title);
  descriptionInputField->SetText(experienceTypeData->description);
  Objects::SetActive(deleteButton, changeType == Edit);
  MakeIconToggles();
}

void V3CommunityNewType::MakeIconToggles() {
  const List<QString>& icons = Presets::All().experienceIcons;
  for (int index = 0; index < icons.Count(); ++index) {
    auto* toggle = Objects::Instantiate<Toggle>(iconToggleTemplate, iconContent);
    toggle->SetIcon(icons[index]);
    toggle->SetLabel(QString(icons[index]).replace('_', ' '));
    // Set before the subscription, so marking the present icon doesn't rewrite `icon`. A later
    // pick stores the position as text: the third toggle gives "2".
    toggle->SetIsOn(index == Presets::IconIndex(*experienceTypeData));
    toggle->onValueChanged.Subscribe(this, [this, index](bool on) {
      if (on) icon = ToText(index);
    });
  }
}

void V3CommunityNewType::OnPressSave() {
  // Returns before the type is touched. Only an empty title is refused; one of spaces passes.
  if (nameInputField->Text().isEmpty()) return uiSystem->ShowWarning(CommunityPopup::EMPTY_TITLE);
  ExperienceTypeData& type = *experienceTypeData;
  type.title = nameInputField->Text();
  type.description = descriptionInputField->Text();
  type.icon = icon;
  // Only a type without an identifier gets one from its title, so renaming an existing type keeps
  // its identity.
  if (type.communityExperienceTypeId.isEmpty()) type.communityExperienceTypeId = type.title;
  Finish(CommunityEvents::CREATE_NEW_TYPE, changeType);
}

void V3CommunityNewType::OnPressDelete() {
  Notices::Show(this, "Delete Experience Type?",
                "Deleting an experience type won’t remove the experiences of that type, you can edit these experience "
                "to choose a new type for them.",
                {{NoticeButton::Red, "Delete", [this] { Finish(CommunityEvents::DELETE_TYPE, Delete); }},
                 {NoticeButton::Border, "Keep"}});
}

void V3CommunityNewType::Finish(const QString& evName, CommunityNewTypeArgs::ChangeType change) {
  SendEvent(evName, CommunityNewTypeArgs{experienceTypeData, change});
  Close();
}

QML_TYPE(V3CommunityNewType)

#include "moc_v3_community_new_type.cpp"
