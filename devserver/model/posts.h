#pragma once

#include "api/call.h"

enum Category { GENERAL_CATEGORY = 1, EXPERIENCE_CATEGORY = 128, SPECIAL_CATEGORIES = 254 };
enum Visibility { FOR_EVERYONE, FOR_MEMBERS, FOR_LISTED_MEMBERS, FOR_CIRCLES };

inline const QString NEWEST_FIRST = "position DESC";
constexpr int NO_LIMIT = -1;

/// The posts that pass the filter and that the caller may see.
QList<Row> FindPosts(Call& call, const Filter& filter, const QString& order = NEWEST_FIRST, int limit = NO_LIMIT);
/// 404 unless the caller may see the post.
Row RequirePost(Call& call, const QString& id);
bool CanSee(Call& call, const QString& userId, const QString& postId);

/// The paging token of a range of positions.
QString RangeToken(qint64 newest, qint64 oldest);
QString TokenOf(const Row& post);
/// The hashtag as it is stored: in lower case and without "#".
QString NormalHashtag(const QString& text);
QStringList HashtagsIn(const QString& text);
QString WithoutMarkup(const QString& text);

/// `PostData`; a comment comes with its replies.
QJsonObject PostJson(Call& call, const Row& post);
QJsonArray PostsJson(Call& call, const QList<Row>& posts);
/// A page of any list: its items and the token that continues it.
QJsonObject PageJson(const QJsonArray& items, const QString& token = {});
