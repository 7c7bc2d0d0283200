/*
 * Fills the picture slots from the first members of the list, hides the slots left over, and words
 * the line from the list's size.
 */
#include "ui/widgets/member_summary.h"

#include "core/profile/i_user_profile.h"
#include "engine/text/format.h"

void MemberSummary::SetupIconAndText(const List<Ref<UserProfileData>>& users) {
  QString other;
  for (int i = 0; i < icons.Count(); ++i) {
    const auto user = users.HasIndex(i) ? users[i] : nullptr;
    icons[i]->SetActive(static_cast<bool>(user));
    if (!user) continue;
    icons[i]->Load(user->profilePicture);
    if (user->id != Inject<IUserProfile>()->UserId()) other = user->name;
  }
  // {0} is the last member with a slot who is not the user; four members give "You, Ada and 2
  // more".
  const char* format = users.Count() <= 1 ? "You" : users.Count() == 2 ? "You and {0}" : "You, {0} and {1} more";
  membersText->SetText(Format(format, other, users.Count() - 2));
}

QML_TYPE(MemberSummary)
#include "moc_member_summary.cpp"
