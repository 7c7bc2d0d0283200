/*
 * Writes chat events as tags inside message text and reads them back. Each writer puts a JSON
 * payload into a tag, and the pattern with the same name finds that tag again, so the two
 * constants of a pair must change together. Classify decides how a message is treated, while the
 * readers parse the payload. FromTypedText keeps the two worlds apart by breaking up tags that a
 * user types.
 */
#include "chats/messages/chat_tags.h"

#include <QRegularExpression>

#include "core/helpers/text_helper.h"
#include "engine/json/json.h"
#include "engine/text/format.h"

namespace {

constexpr char WALL_MOVE_TEXT_TAG[] = "<wallMove {0}/>";
// The lazy group stops at the first closing mark, so two tags in one text are two matches and not
// one long one.
constexpr char WALL_MOVE_REGEX_PATTERN[] = "<wallMove(.*?)/>";
constexpr char WALL_ADD_REMOVE_MEMBER_TEXT_TAG[] = "<addRemoveMember {0}/>";
constexpr char WALL_ADD_REMOVE_MEMBER_REGEX_PATTERN[] = "<addRemoveMember(.*?)/>";
constexpr char LOCATION_SHARING_TEXT_TAG[] = "<locationSharing {0}/>";
constexpr char LOCATION_SHARING_REGEX_PATTERN[] = "<locationSharing(.*?)/>";

using StringExtensions::HasPattern;

QString WritePoint(const Ref<GeoPointData>& point) {
  // A missing point still makes a complete tag, with the word null as payload, so HasWallMove or
  // HasLocationSharing finds it although it carries no coordinates.
  if (!point) return "null";
  return Json::Write({{"latitude", point->latitude},
                      {"longitude", point->longitude},
                      {"altitude", point->altitude},
                      {"HasData", point->HasData()}});
}

Ref<GeoPointData> ReadPoint(const QString& text, const char* pattern) {
  const auto point = Json::Read<GeoPointData>(HasPattern(text, pattern).value.toUtf8());
  return point ? MakeRef(*point) : nullptr;
}

}  // namespace

QString ChatTags::WallMove(const Ref<GeoPointData>& position) {
  return Format(WALL_MOVE_TEXT_TAG, WritePoint(position));
}

QString ChatTags::AddRemoveMember(const ChatAddRemoveMemberData& member) {
  // A "/>" in a name would end the tag early.
  return Format(WALL_ADD_REMOVE_MEMBER_TEXT_TAG, Json::Write(member).replace('>', "\\u003e"));
}

QString ChatTags::LocationSharing(const Ref<GeoPointData>& point) {
  return Format(LOCATION_SHARING_TEXT_TAG, WritePoint(point));
}

QString ChatTags::FromTypedText(QString text) {
  // The lookahead matches the bracket alone and leaves the tag's name in place. A zero-width space
  // then goes between the two, which looks the same on screen but no longer fits the patterns or
  // the invite text.
  static const QRegularExpression opening("<(?=wallMove|addRemoveMember|locationSharing|inviteFriends)");
  return text.replace(opening, "<\u200B");
}

ChatTags::Kind ChatTags::Classify(const QString& text) {
  // The list asks this of every message at every reload, and most have no tag.
  if (!text.contains("/>")) return Kind::Ordinary;
  // The order decides for a text with several tags: the invite wins over a move, and a move over a
  // member change. A location sharing tag is not asked about here, so a message with just that tag
  // is Ordinary.
  if (text.contains(INVITE_FRIENDS_TEXT_TAG)) return Kind::InviteFriends;
  if (HasWallMove(text)) return Kind::LocationChange;
  return HasPattern(text, WALL_ADD_REMOVE_MEMBER_REGEX_PATTERN).found ? Kind::AddRemoveMember : Kind::Ordinary;
}

bool ChatTags::HasWallMove(const QString& text) { return HasPattern(text, WALL_MOVE_REGEX_PATTERN).found; }

bool ChatTags::HasLocationSharing(const QString& text) {
  return HasPattern(text, LOCATION_SHARING_REGEX_PATTERN).found;
}

QString ChatTags::WithoutLocationSharing(QString text) {
  static const QRegularExpression tag(LOCATION_SHARING_REGEX_PATTERN);
  // Takes out every such tag, payload included, and leaves the rest of the text as it was.
  return text.remove(tag);
}

Ref<GeoPointData> ChatTags::ReadWallMove(const QString& text) { return ReadPoint(text, WALL_MOVE_REGEX_PATTERN); }

Ref<GeoPointData> ChatTags::ReadLocationSharing(const QString& text) {
  return ReadPoint(text, LOCATION_SHARING_REGEX_PATTERN);
}

std::optional<ChatAddRemoveMemberData> ChatTags::ReadAddRemoveMember(const QString& text) {
  // Older clients wrote the flag with a capital.
  QString payload = HasPattern(text, WALL_ADD_REMOVE_MEMBER_REGEX_PATTERN).value;
  return Json::Read<ChatAddRemoveMemberData>(payload.replace("False", "false").toUtf8());
}
