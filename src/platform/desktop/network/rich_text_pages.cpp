/*
 * Rewrites a fetched page or a local file as a small set of tags: headings, paragraphs, bold,
 * italics, line breaks and web links. Simplify lets QTextDocument parse the markup, then walks its
 * blocks and their fragments and builds new HTML from their text and format.
 */
#include "platform/desktop/network/rich_text_pages.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/files.h"

namespace {

constexpr std::chrono::seconds TIMEOUT{30};
constexpr qsizetype MAX_PAGE_SIZE = 2 * 1024 * 1024;

/// A document that opens none of the style sheets and pictures that a page names.
class SealedDocument : public QTextDocument {
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString Tagged(const QString& tag, const QString& inner) { return QString("<%1>%2</%1>").arg(tag, inner); }

QString HtmlOf(const QTextFragment& fragment, const QUrl& base) {
  const QTextCharFormat format = fragment.charFormat();
  // Escaping comes before the tags are added, which it would otherwise turn into text.
  QString html = fragment.text().remove(QChar::ObjectReplacementCharacter).toHtmlEscaped();
  if (html.isEmpty()) return html;
  html.replace(QChar::LineSeparator, "<br>");
  if (format.fontWeight() >= QFont::DemiBold) html = Tagged("b", html);
  if (format.fontItalic()) html = Tagged("i", html);

  const QUrl link = base.resolved(QUrl(format.anchorHref()));
  // An empty href would resolve to the page's own address, so it is tested apart. Links of other
  // schemes keep their text alone.
  if (format.anchorHref().isEmpty() || (link.scheme() != "http" && link.scheme() != "https")) return html;
  return QString("<a href=\"%1\">%2</a>").arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), html);
}

QString HtmlOf(const QTextBlock& block, const QUrl& base) {
  QString html;
  for (auto part = block.begin(); !part.atEnd(); ++part) html += HtmlOf(part.fragment(), base);
  if (html.trimmed().isEmpty()) return {};
  if (const int level = block.blockFormat().headingLevel()) return Tagged(QString("h%1").arg(level), html);
  return Tagged("p", block.textList() ? "• " + html : html);
}

}  // namespace

Promise<QString, QString> RichTextPages::Load(const QUrl& url) {
  Promise<QString, QString> page;
  if (!url.isLocalFile()) {
    // The callback captures the promise and the address but not `this`, as Simplify is static.
    http.Send({.url = url, .timeout = TIMEOUT}, [page, url](const HttpResponse& response) {
      response.IsSuccess() ? page.Resolve(Simplify(response.body, url)) : page.Reject(response.error);
    });
  } else if (const auto html = Files::Read(url.toLocalFile())) {
    page.Resolve(Simplify(*html, url));
  } else {
    page.Reject("The page cannot be read");
  }
  return page;
}

QString RichTextPages::Simplify(const QByteArray& html, const QUrl& base) {
  // Without a declared encoding the bytes are read as UTF-8.
  QStringDecoder decode(QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8));
  SealedDocument document;
  document.setHtml(decode(html.left(MAX_PAGE_SIZE)));
  QString simple;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) simple += HtmlOf(block, base);
  return simple;
}
