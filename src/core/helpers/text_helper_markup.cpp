/*
 * Writes and rewrites two kinds of markup: rich text with "<color=...>" and "<link=...>" tags, and
 * HTML with "<font>" tags. Mentions and web addresses are found in the unchanged input, then
 * replaced from the last to the first. The functions that recolour text look for the exact tags
 * that the builders here write, so a change to those formats has to be made on both sides.
 */
#include <QRegularExpression>
#include <algorithm>

#include "core/helpers/text_helper.h"
#include "engine/text/format.h"

namespace {

constexpr int LONGEST_SHOWN_ADDRESS = 28;

QString OrLinkColor(const QString& color) { return color.isEmpty() ? TextHelper::LINK_COLOR : color; }

QString ShownAddress(const QString& address) {
  // A shortened address has 9 + 3 + 16 = 28 characters, just the limit, and keeps its beginning
  // and its end.
  return address.size() <= LONGEST_SHOWN_ADDRESS ? address : address.left(9) + "..." + address.right(16);
}

/// Last first, so that replacing one leaves the positions of those to come as they are.
List<QRegularExpressionMatch> MatchesFromEnd(const QRegularExpression& pattern, const QString& text) {
  List<QRegularExpressionMatch> matches;
  for (const auto& match : pattern.globalMatch(text)) matches.push_back(match);
  std::reverse(matches.begin(), matches.end());
  return matches;
}

}  // namespace

QString TextHelper::TextToColoredFormat(const QString& text, const QString& color, bool bold) {
  return Format(bold ? "<color={0}><b>{1}</b></color>" : "<color={0}>{1}</color>", OrLinkColor(color), text);
}

QString TextHelper::TextToHyperlinkFormat(const QString& clickInfo, const QString& text, const QString& color,
                                          bool bold) {
  // The colour tags go inside the link, so the click info stays free of markup.
  return Format(R"(<link="{0}">{1}</link>)", clickInfo, TextToColoredFormat(text, color, bold));
}

QString TextHelper::TextToColoredHTMLFormat(const QString& text, const QString& color) {
  return Format("<font color='{0}'><b>{1}</b></font>", OrLinkColor(color), text);
}

QString TextHelper::RichTextToHTMLFormat(QString richText) {
  // Only the colour tags change; "<b>" means the same in both kinds.
  return richText.replace("<color=", "<font color=").replace("</color>", "</font>");
}

QString TextHelper::ReplaceMentionColor(QString text, const QString& replace) {
  // Matches what `TextToColoredFormat` writes for a bold mention in the default colour. Mentions
  // in another colour, or not bold, stay as they are.
  return text.replace(Format("<color={0}><b>@", LINK_COLOR), Format("<color=#{0}><b>@", replace));
}

QString TextHelper::ReplaceRichTextColors(QString text, const QString& htmlColor, const QString& newHtmlColor) {
  // The old colour has to be written exactly as in the tag, including "#" and the case of its
  // digits.
  return text.replace(Format("<color={0}>", htmlColor), Format("<color={0}>", newHtmlColor));
}

QString TextHelper::RemoveAllFormats(QString htmlText) {
  // The lazy match ends each tag at its first ">". A greedy one would remove all of "<b>a</b>"
  // instead of leaving "a".
  static const QRegularExpression tag("<.*?>");
  return htmlText.remove(tag);
}

QString TextHelper::MentionsIntoHTMLFormat(const QString& text, const List<QString>& existingMentions) {
  // Stops at a blank, so "@Ann Lee" yields "@Ann"; the list of existing mentions supplies the
  // longer name.
  static const QRegularExpression token("@[a-zA-Z0-9.]*");
  // Old tags go first, so text that is already highlighted is not wrapped a second time.
  const QString plain = RemoveAllFormats(text);
  QString result = plain;
  for (const auto& match : MatchesFromEnd(token, plain)) {
    const qsizetype start = match.capturedStart();
    const QString known = existingMentions.Find([&](const QString& mention) {
      return mention.startsWith(match.captured()) && text.mid(start, mention.size()) == mention;
    });
    const QString mention = known.isEmpty() ? match.captured() : known;
    result.replace(start, mention.size(), TextToColoredFormat(mention, {}, true));
  }
  return result;
}

QString TextHelper::ProcessURLs(const QString& inputText) {
  // The tail also takes ":", "%" and "+", which the app's own invitation links carry in their query (an address, a
  // secret in base 64), and it does not end on a colon, which belongs to the sentence.
  static const QRegularExpression webAddress(
      R"((http://|https://|www\.)[A-Z0-9./:]+\.[0-9A-Z?;~&#=\-_./:%+]{2,}(?<!:))",
      QRegularExpression::CaseInsensitiveOption);
  QString result = inputText;
  for (const auto& match : MatchesFromEnd(webAddress, inputText)) {
    const QString address = match.captured();
    // The link keeps the full address while the reader sees the short form. "<#1395ED>" is the
    // short way to open a colour, closed by "</color>".
    result.replace(match.capturedStart(), address.size(),
                   Format(R"(<{0}><link="{1}">{2}</link></color>)", LINK_COLOR, address, ShownAddress(address)));
  }
  return result;
}
