#pragma once

#include <QString>
#include <optional>

#include "engine/base/list.h"

/// Pure functions on text: names, markup, counts and hashes.
namespace TextHelper {

/// The colour of mentions and links.
inline constexpr char LINK_COLOR[] = "#1395ED";

QString Base64Encode(const QString& plainText);
/// Nothing for a text that is not Base64.
std::optional<QString> Base64Decode(const QString& base64EncodedData);
/// 64 lower-case hexadecimal digits.
QString GetHashSHA256(const QString& input);
bool VerifyHashSHA256(const QString& input, const QString& hash);
/// Base64 of `size` unguessable bytes.
QString CreateSalt(int size);

/// Keeps only ASCII letters and digits, "_" and ".".
QString RemoveSpecialSymbols(QString text);
/// Removes digits and dashes.
QString RemoveDigits(QString text);
/// The name up to its first comma.
QString GetWallShortName(const QString& name);
/// "city, country" out of a comma-separated address, or whichever of the two it has.
QString GetCityAndCountry(const QString& address);
bool IsEmailValue(const QString& email);
/// A longer text is cut to `maxSymbols` and gets the suffix.
QString Truncate(const QString& text, int maxSymbols, const QString& suffix);
/// The run of word characters and "@" that ends just before `index`.
QString GetWordAtIndex(const QString& text, int index);
/// "999", "12K", "3M" or "1B"; `format` is a `FormatNumber` pattern.
QString CompactIntStringFormat(qint64 value, const QString& format = "0");
/// Qt shapes right-to-left text itself, so these have nothing to correct.
inline QString CorrectArabicText(QString text) { return text; }
inline QString SetArabicTextMutliine(QString text) { return text; }

// Markup. Colours are HTML colour texts, and an empty one stands for `LINK_COLOR`. Nothing here escapes its input.

QString TextToColoredFormat(const QString& text, const QString& color, bool bold);
QString TextToHyperlinkFormat(const QString& clickInfo, const QString& text, const QString& color, bool bold);
QString TextToColoredHTMLFormat(const QString& text, const QString& color = {});
QString RichTextToHTMLFormat(QString richText);
/// `replace` is a colour without its "#".
QString ReplaceMentionColor(QString text, const QString& replace);
QString ReplaceRichTextColors(QString text, const QString& htmlColor, const QString& newHtmlColor);
QString RemoveAllFormats(QString htmlText);
/// The text without its tags and with each "@name" highlighted; `existingMentions` are those that may hold blanks.
QString MentionsIntoHTMLFormat(const QString& text, const List<QString>& existingMentions);
/// Turns each web address into a link whose info is the address.
QString ProcessURLs(const QString& inputText);

}  // namespace TextHelper

namespace StringExtensions {

struct PatternMatch {
  bool found = false;
  /// The first capture group.
  QString value;
};

PatternMatch HasPattern(const QString& text, const QString& pattern);
bool IsNullOrWhiteSpace(const QString& text);

}  // namespace StringExtensions

namespace SecurityHelper {

/// 32 lower-case hexadecimal digits. Good for naming files, not for secrets.
QString Md5Sum(const QString& text);

}  // namespace SecurityHelper
