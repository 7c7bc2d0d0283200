/*
 * Translates markup into a flat list of styled spans and writes these out as plain text or HTML.
 * The RichText constructor runs a Reader, which adds the text between tags in the style in force
 * at that point and changes the style at each tag. Spans refer to links by index, so the order of
 * links must not change once they are read. Sizes stay as written until ToHtml knows the font
 * size.
 */
#include "engine/text/markup.h"

#include <QRegularExpression>

namespace {

/// A word joiner after the bracket: no tag begins so, and any other reader of the text shows only the bracket.
const QString ESCAPED_BRACKET = QStringLiteral("<\u2060");

// Others write the markup of posts, so it may not blow a text up.
constexpr double SMALLEST_SCALE = 0.25;
constexpr double LARGEST_SCALE = 3;
constexpr double WIDEST_SPACING = 48;

// Every way out of markup passes through here, so the joiner does not reach the shown text or a
// link's id.
QString Unescape(QString text) { return text.replace(ESCAPED_BRACKET, "<"); }

/// Reads markup from left to right, with a stack for each kind of tag, since they need not nest properly.
class Reader {
 public:
  explicit Reader(RichText& result) : result(result) {}

  void Read(const QString& markup) {
    static const QRegularExpression tag(
        R"re(<(?:/(b|color|font|link|size|cspace)|(b|br ?/?)|(#\w+)|(color|font color|link|size|cspace)=(?:"([^"]*)"|([^<>]*)))>)re",
        QRegularExpression::CaseInsensitiveOption);
    qsizetype done = 0;
    for (const auto& match : tag.globalMatch(markup)) {
      Add(markup.mid(done, match.capturedStart() - done));
      // A tag with an unusable value, such as size=big, changes no style and is shown as text.
      if (!Apply(match)) Add(match.captured());
      done = match.capturedEnd();
    }
    Add(markup.mid(done));
  }

 private:
  bool Apply(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured(1)) return Close(tag.captured(1).toLower());
    if (tag.hasCaptured(2)) return Open(tag.captured(2).toLower(), {});
    if (tag.hasCaptured(3)) return Open("color", tag.captured(3));
    // The value was either quoted or bare, so at least one of the two captures is empty.
    return Open(tag.captured(4).toLower(), tag.captured(5) + tag.captured(6));
  }

  bool Open(const QString& name, const QString& value) {
    static const QRegularExpression length(R"(^[+-]?\d{1,4}(\.\d+)?(%|px)?$)");
    if (name == "b") {
      ++boldDepth;
    } else if (name.startsWith("br")) {
      Add("\n");
    } else if (name == "link") {
      // The index that the new link is about to get. Links have no stack: one opened inside
      // another replaces it, and closing leaves none.
      link = result.links.Count();
      result.links.push_back({Unescape(value)});
    } else if (name.endsWith("color")) {
      const QColor color = ParseMarkupColor(value);
      if (!color.isValid()) return false;
      colors.push_back(color);
    } else {
      if (!length.match(value).hasMatch()) return false;
      (name == "size" ? sizes : spacings).push_back(QString(value).remove("px"));
    }
    return true;
  }

  bool Close(const QString& name) {
    // The bottom entry, the default style, is never removed, since Add reads the back of each
    // stack. A closing tag too many thus changes nothing, and is not shown either.
    const auto pop = [](auto& stack) { stack.resize(std::max(stack.Count() - 1, 1)); };
    if (name == "b") boldDepth = std::max(boldDepth - 1, 0);
    if (name == "link") link = -1;
    if (name == "color" || name == "font") pop(colors);
    if (name == "size") pop(sizes);
    if (name == "cspace") pop(spacings);
    return true;
  }

  void Add(const QString& source) {
    if (source.isEmpty()) return;
    const QString text = Unescape(source);
    const double spacing = std::clamp(spacings.back().toDouble(), -WIDEST_SPACING, WIDEST_SPACING);
    result.spans.push_back({text, boldDepth > 0, colors.back(), link, sizes.back(), spacing});
    // A link's text may span several styles, so each span adds its share.
    if (link >= 0) result.links[link].text += text;
  }

  RichText& result;
  int boldDepth = 0;
  int link = -1;
  List<QColor> colors{QColor()};
  List<QString> sizes{QString()};
  List<QString> spacings{QString()};
};

// With a base of 20, "50%" gives 10, "+4" gives 24, "-10%" gives 18 and "36" stays 36, while "200"
// is held to 60, three times the base.
int ResolveSize(const QString& size, int base) {
  if (size.isEmpty()) return base;
  double pixels = size.endsWith('%') ? size.chopped(1).toDouble() * base / 100 : size.toDouble();
  if (size.startsWith('+') || size.startsWith('-')) pixels += base;
  return qRound(std::clamp(pixels, base * SMALLEST_SCALE, base * LARGEST_SCALE));
}

/// HTML drops a blank that follows another or starts a line; `previous` is the character before `text`.
QString EscapeHtml(const QString& text, QChar& previous) {
  QString html;
  for (const QChar character : text.toHtmlEscaped()) {
    if (character == '\n') {
      html += "<br>";
    } else if (character == ' ' && previous.isSpace()) {
      html += "&nbsp;";
    } else if (character != '\r') {
      html += character;
    }
    previous = character;
  }
  return html;
}

}  // namespace

// Unescaping first is what makes a second pass harmless: no bracket gets two joiners.
QString EscapeMarkup(const QString& text) { return Unescape(text).replace('<', ESCAPED_BRACKET); }

QString StripMarkup(const QString& markup) { return RichText(markup).PlainText(); }

QColor ParseMarkupColor(const QString& text) {
  if (!text.startsWith('#')) return QColor::fromString(text);
  QString digits = text.mid(1);
  if (digits.size() == 3 || digits.size() == 4) {
    // Runs backwards, so that an insertion does not shift digits still to be doubled: 1AF becomes
    // 11AAFF.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) digits.insert(i, digits.at(i));
  }
  // Colours without an alpha are opaque: 11AAFF becomes 11AAFFFF, which Qt is given as #FF11AAFF.
  if (digits.size() == 6) digits += "FF";
  // Qt wants the alpha first.
  return digits.size() == 8 ? QColor::fromString('#' + digits.right(2) + digits.left(6)) : QColor();
}

RichText::RichText(const QString& markup) { Reader(*this).Read(markup); }

QString RichText::PlainText() const {
  QString text;
  for (const Span& span : spans) text += span.text;
  return text;
}

bool RichText::ChangesMetrics() const {
  return spans.Any([](const Span& span) { return !span.size.isEmpty() || span.spacing != 0; });
}

QString RichText::ToHtml(int fontSize, Links anchors) const {
  QString html;
  // Starts as a line break, so that a blank at the very start is kept.
  QChar previous = '\n';
  for (const Span& span : spans) {
    // Escaping comes before any tag is wrapped around the part, or those tags would be escaped
    // too.
    QString part = EscapeHtml(span.text, previous);
    if (span.bold) part = "<b>" + part + "</b>";
    if (span.color.isValid()) part = "<font color=\"" + span.color.name(QColor::HexArgb) + "\">" + part + "</font>";
    if (!span.size.isEmpty() || span.spacing != 0) {
      const QString style = "<span style=\"font-size:%1px;letter-spacing:%2px\">";
      // The part is joined on after arg has filled the style, so a "%1" in the user's text stays
      // as it is. A span with spacing alone gets the base size.
      part = style.arg(ResolveSize(span.size, fontSize)).arg(span.spacing) + part + "</span>";
    }
    if (span.link >= 0 && anchors == Links::AsAnchors) part = QString("<a href=\"%1\">").arg(span.link) + part + "</a>";
    html += part;
  }
  return html;
}
