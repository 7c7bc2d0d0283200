/*
 * Keeps the list of chosen experience types in step with their buttons and offers the remaining
 * suggestions below a limit of four. `Show` fills both from copies and has to run first, once,
 * since it appends without clearing. The editor and the suggestion buttons both end in
 * `AddOrUpdateExperienceType`, and deletions in `DeleteExperienceType`. Each accepted change is
 * raised through `onChanged` and followed by `Refresh`, which works out anew what can still be
 * added.
 */
#include "communities/types/experience_type_picker.h"

#include "communities/common/presets.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "engine/widgets/toggle.h"

namespace {

void ShowType(Button* button, const ExperienceTypeData& type) {
  button->SetText(type.title);
  button->SetIcon(Presets::IconOf(type));
}

}  // namespace

void ExperienceTypePicker::Show(const Types& existing) {
  suggestedButtons.Init(suggestedTypesButton, sugggestedTypesContent);
  for (const auto& type : existing) {
    if (!type) continue;
    // Noted for the default type too, though it isn't listed, so that no new type can take its
    // identifier.
    originalIds.push_back(type->communityExperienceTypeId);
    if (!type->isDefault) Append(MakeRef(*type));
  }
  MakeSuggestions();
  Refresh();
}

EventTable ExperienceTypePicker::Events() {
  using namespace CommunityEvents;
  EventTable events;
  events
      .On<CommunityNewTypeArgs>(CREATE_NEW_TYPE,
                                [this](const CommunityNewTypeArgs& made) { AddOrUpdateExperienceType(made.data); })
      .On<CommunityNewTypeArgs>(DELETE_TYPE,
                                [this](const CommunityNewTypeArgs& gone) { DeleteExperienceType(gone.data); });
  return events;
}

void ExperienceTypePicker::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

// A null type asks for a new one. The editor changes the object in place and sends back the same
// reference, which is how `IndexOf` later finds it.
void ExperienceTypePicker::OpenEditor(const Ref<ExperienceTypeData>& type) {
  Inject<IUISystem>()->Open(CommunityNewTypeScreenArgs{.listener = this, .type = type}, true);
}

void ExperienceTypePicker::AddOrUpdateExperienceType(const Ref<ExperienceTypeData>& type) {
  if (const int index = currentExperienceTypes.IndexOf(type); index >= 0) {
    ShowType(typeButtons[index], *type);
  } else if (currentExperienceTypes.Count() >= MaxExperienceCount) {
    return Inject<IUISystem>()->ShowWarning("You can only add a maximum of 4 experiences");
  } else {
    // Replaces whatever identifier the type came with. It must be settled before the change is
    // raised, since `IsOriginal` decides by it between Edit and New.
    type->communityExperienceTypeId = UniqueId(*type);
    Append(type);
  }
  // The server knows a type only once it was added, however often it is edited before that.
  onChanged.Raise({type, IsOriginal(type->communityExperienceTypeId) ? ChangeType::Edit : ChangeType::New});
  Refresh();
}

void ExperienceTypePicker::DeleteExperienceType(const Ref<ExperienceTypeData>& type) {
  // One index serves both lists, so they must lose the same position together. A type that isn't
  // listed is ignored.
  const int index = currentExperienceTypes.IndexOf(type);
  if (index < 0) return;
  Objects::Remove(typeButtons[index]);
  typeButtons.RemoveAt(index);
  currentExperienceTypes.RemoveAt(index);
  onChanged.Raise({type, ChangeType::Delete});
  Refresh();
}

void ExperienceTypePicker::Append(const Ref<ExperienceTypeData>& type) {
  auto* button = Objects::Instantiate<Button>(experienceTypesButton, experienceContent);
  ShowType(button, *type);
  button->onClick.Subscribe(this, [this, type] { OpenEditor(type); });
  // Buttons show the newest type first, while both lists keep the order of adding.
  button->Rect().SetAsFirstSibling();
  typeButtons.push_back(button);
  currentExperienceTypes.push_back(type);
}

// Adds a number, from 2 up, until the title is free: with "Hike" and "Hike2" taken the result is
// "Hike3". Original identifiers stay reserved even after their type is deleted, so adding such a
// title again counts as New and not as an edit.
QString ExperienceTypePicker::UniqueId(const ExperienceTypeData& type) const {
  QString id = type.title;
  const auto hasId = [&id](const auto& other) { return other->communityExperienceTypeId == id; };
  for (int number = 2; IsOriginal(id) || currentExperienceTypes.Any(hasId); ++number) id = type.title + ToText(number);
  return id;
}

void ExperienceTypePicker::MakeSuggestions() {
  const auto& suggestions = Presets::All().suggestedCommunityData;
  for (const auto& suggestion : suggestions) {
    Types copies;
    // Copied because adding a suggestion writes its identifier, which must not reach the shared
    // presets. Each toggle keeps its own copies, so going back to it finds the same objects and
    // `Refresh` still knows which are listed.
    for (const auto& type : suggestion->experiences) copies.push_back(MakeRef(*type));

    auto* toggle = Objects::Instantiate<Toggle>(suggestedCommunityToggles, sugggestedCommunityContent);
    toggle->SetText(suggestion->title);
    toggle->onValueChanged.Subscribe(this, [this, copies](bool on) {
      if (!on) return;
      suggestedTypes = copies;
      Refresh();
    });
    // Comes after the subscription, so that the handler can hear the first suggestion being
    // switched on.
    toggle->SetIsOn(suggestion == suggestions.front());
  }
}

void ExperienceTypePicker::Refresh() {
  Objects::SetActive(addExperienceButton, currentExperienceTypes.Count() < MaxExperienceCount);
  int shown = 0;
  for (const auto& type : suggestedTypes) {
    const auto isSame = [&](const auto& listed) {
      return listed == type || (hidesLookalikes && listed->icon == type->icon && listed->title == type->title);
    };
    if (currentExperienceTypes.Any(isSame)) continue;
    Button* button = suggestedButtons.At(shown++);
    ShowType(button, *type);
    // Pooled buttons are reused; without this, a click would also add the type the button showed
    // before. With 5 suggestions and 2 of them listed, buttons 0 to 2 are filled and the rest
    // hidden.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, type] { AddOrUpdateExperienceType(type); });
  }
  suggestedButtons.HideFrom(shown);
}

QML_TYPE(ExperienceTypePicker)

#include "moc_experience_type_picker.cpp"
