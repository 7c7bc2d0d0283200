#pragma once

#include <QString>
#include <optional>

#include "core/data/geo.h"

/// The payload of a line that tells who joined or left.
struct ChatAddRemoveMemberData {
  bool isAdd = false;
  QString userId;
  /// The name at the time of writing.
  QString userName;
  RECORD(ChatAddRemoveMemberData, isAdd, userId, userName)
  WRITTEN_WITH_NULLS
};

/// A chat's events travel as ordinary messages whose text holds a tag with a JSON payload.
namespace ChatTags {

enum class Kind { InviteFriends, LocationChange, AddRemoveMember, Ordinary };

/// The text of the invite item, which is never sent.
inline constexpr char INVITE_FRIENDS_TEXT_TAG[] = "<inviteFriends/>";

QString WallMove(const Ref<GeoPointData>& position);
QString AddRemoveMember(const ChatAddRemoveMemberData& member);
QString LocationSharing(const Ref<GeoPointData>& point);
/// What a user typed, looking the same but with no tag in it.
QString FromTypedText(QString text);

Kind Classify(const QString& text);
bool HasWallMove(const QString& text);
bool HasLocationSharing(const QString& text);
QString WithoutLocationSharing(QString text);

// These give nothing for a payload that does not read.
Ref<GeoPointData> ReadWallMove(const QString& text);
Ref<GeoPointData> ReadLocationSharing(const QString& text);
std::optional<ChatAddRemoveMemberData> ReadAddRemoveMember(const QString& text);

}  // namespace ChatTags
