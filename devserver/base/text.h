#pragma once

#include <QString>
#include <optional>

/// The longest texts taken, in UTF-16 units as the app counts characters. devserver/README.md lists them.
namespace Limit {
/// Posts, comments and chat messages.
constexpr qsizetype POST_TEXT = 20'000;
constexpr qsizetype USER_NAME = 100;
/// Chats and communities.
constexpr qsizetype TITLE = 60;
constexpr qsizetype DESCRIPTION = 500;
/// Experience types and circles.
constexpr qsizetype CAPTION_TITLE = 40;
constexpr qsizetype CAPTION_DESCRIPTION = 300;
/// Search terms and hashtags.
constexpr qsizetype SEARCH = 100;
/// Every other text, in a body or a parameter.
constexpr qsizetype OTHER = 1'000;
/// A request body that is not a file, in bytes.
constexpr qsizetype BODY_BYTES = 1'000'000;
}  // namespace Limit

/// Strict UTF-8 that keeps a leading U+FEFF, which QString::fromUtf8 would drop; nothing when the bytes are not UTF-8.
std::optional<QString> DecodeUtf8(QByteArrayView bytes);
/// `text` when it is valid Unicode of at most `limit` units; otherwise a bad request that names `field`.
const QString& Checked(const QString& text, const QString& field, qsizetype limit);
