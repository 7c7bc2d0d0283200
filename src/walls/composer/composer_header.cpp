/*
 * Shows where a draft will be posted: under a category, in a community, or as an experience at a
 * community. Show switches the blocks for these cases and then fills in the one that applies. It
 * can be called again after the draft changes.
 */
#include "walls/composer/composer_header.h"

#include "core/helpers/graphics_helper.h"
#include "core/profile/i_user_profile.h"
#include "engine/text/format.h"
#include "walls/composer/post_draft.h"

namespace {
constexpr char EXPERIENCE_AT_COMMUNITY_FORMAT[] = "{0} At {1}";
}  // namespace

void ComposerHeader::Show(const PostDraft& draft) {
  if (draft.wallData) addressText->SetText(draft.wallData->address);
  Objects::SetActive(addressBlock, !draft.communityData);
  Objects::SetActive(communityHeader, static_cast<bool>(draft.communityData));
  Objects::SetActive(communityObjects, draft.IsExperience());
  if (draft.communityData) return ShowCommunity(draft);
  // Without a community the draft must have its category, which is dereferenced here.
  GraphicsHelper::SetUpCategoryIcon(*draft.categoryData, categoryGradient, categoryIcon);
}

void ComposerHeader::ShowCommunity(const PostDraft& draft) {
  const CommunityData& community = *draft.communityData;
  // A community draft must also have its experience type, even for a plain post to the community.
  const ExperienceTypeData& type = *draft.experienceData;
  GraphicsHelper::SetupExperienceIcon(Inject<IUserProfile>()->GetCommunityPresets(), community, type, communityGradient,
                                      communityIcon);
  // The default type has no date or visibility to show, so it ends here.
  if (type.isDefault) return communityLabel->SetText(Format("Your are posting to the {0}.", community.title));

  // A type "Picnic" in the community "Hikers" reads "Picnic At Hikers".
  communityLabel->SetText(Format(EXPERIENCE_AT_COMMUNITY_FORMAT, type.title, community.title));
  const QDateTime time = draft.ExperienceTime();
  // An invalid time means that none has been chosen yet, and the label then invites the user to
  // set one.
  communityDateLabel->SetText(time.isValid() ? FormatDate(time, "dd MMMM yyyy - h:mm:tt") : "Set time & date");
  ShowVisibility(draft);
}

void ComposerHeader::ShowVisibility(const PostDraft& draft) {
  switch (draft.Visibility()) {
    case CommunityPostVisibility::Everyone:
      return communityPrivacyLabel->SetMarkup("Show experience to <b>everyone</b> on Tirvo.");
    case CommunityPostVisibility::CommunityMembers:
      return communityPrivacyLabel->SetMarkup("Show experience to <b>members of this community</b> only.");
    case CommunityPostVisibility::SpcecifiedCircles:
      return communityPrivacyLabel->SetMarkup("Show experience to <b>specific community circles</b>.");
    // The label keeps the text it had.
    case CommunityPostVisibility::SpecifiedList: return;
  }
}

QML_TYPE(ComposerHeader)
#include "moc_composer_header.cpp"
