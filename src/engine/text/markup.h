#pragma once

#include <QColor>
#include <QString>

#include "engine/base/list.h"

/// Makes a value safe to put into markup: it shows as it is and opens no tag. Escaping twice is harmless.
QString EscapeMarkup(const QString& text);

/// The text that markup shows, without its tags.
QString StripMarkup(const QString& markup);

/// A colour as markup and servers write it: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a name. Invalid for anything else.
QColor ParseMarkupColor(const QString& text);

/// The one translator of markup. It honours `<b>`, `<br>`, `<color=#1395ED>`, `<#1395ED>`, `<font color="...">`,
/// `<link="id">`, `<size=50%>` and `<cspace=8>` with their closing tags, and keeps all else as text.
class RichText {
 public:
  struct Link {
    QString id;
    QString text;
  };
  /// A stretch of text in one style.
  struct Span {
    QString text;
    bool bold = false;
    QColor color;
    /// An index into `links`, or -1.
    int link = -1;
    /// As the tag gives it: "50%", "+4" or "36".
    QString size;
    double spacing = 0;
  };
  enum class Links { Omit, AsAnchors };

  explicit RichText(const QString& markup);

  QString PlainText() const;
  /// Whether a size or a letter spacing occurs, which Qt's light styled text cannot show.
  bool ChangesMetrics() const;
  /// HTML that holds nothing of the source unescaped. An anchor's address is the index of its link.
  QString ToHtml(int fontSize, Links anchors) const;

  List<Span> spans;
  List<Link> links;
};
