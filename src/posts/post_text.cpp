/*
 * Words and links for posts, and the checks on who wrote one. The author may be absent from a
 * post, so IsOwnPost and AuthorName test userInfo first, and AuthorLine builds on these two.
 */
#include "posts/post_text.h"

#include <QRegularExpression>

#include "core/helpers/constants.h"
#include "core/helpers/text_helper.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"
#include "platform/device.h"

QString PostText::WithLinks(const QString& text) {
  // A hashtag has to start the text or follow white space, and needs at least one Latin letter or
  // underscore: "#2024" stays plain, "#2024a" becomes a link, and the "#b" in "a#b" does not.
  static const QRegularExpression HASHTAG(R"((?:(?<=\s)|^)(#\w*[A-Za-z_]+\w*))",
                                          QRegularExpression::UseUnicodePropertiesOption);
  return TextHelper::ProcessURLs(QString(text).replace(HASHTAG, R"(<link=\1><color=#1395ED><b>\1</b></color></link>)"));
}

QString PostText::Counted(int count, const QString& noun) {
  // Only 1 is singular, so none reads "0 Likes".
  return QString("%1 %2%3").arg(QString::number(count), noun, count == 1 ? "" : "s");
}

bool PostText::OpenIfWebAddress(const QString& info) {
  const auto startsWith = [&](const char* start) { return info.startsWith(start, Qt::CaseInsensitive); };
  const QString address = startsWith("www.") ? "https://" + info : info;
  if (!startsWith("www.") && !startsWith("http://") && !startsWith("https://")) return false;
  Inject<IDevice>()->OpenUrl(address);
  return true;
}

bool IsOwnPost(const PostData& post) { return post.userInfo && post.userInfo->id == Inject<IUserProfile>()->UserId(); }

QString AuthorName(const PostData& post) { return post.userInfo ? post.userInfo->name : QString(); }

void ShowUserProfile(const QString& userId) { Inject<IUISystem>()->Open(UserProfileArgs{userId}, true); }

QString AuthorLine(const PostData& post) {
  if (IsOwnPost(post)) return post.checkin ? "You Checked-In" : "Your post";
  return AuthorName(post) + (post.checkin ? " Checked-In" : "");
}
