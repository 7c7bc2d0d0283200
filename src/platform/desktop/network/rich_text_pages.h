#pragma once

#include "platform/http_client.h"
#include "platform/web_pages.h"

/// Shows web pages as their text: fetches the HTML and writes it anew from what Qt's rich text makes of it.
class RichTextPages : public IWebPages {
 public:
  explicit RichTextPages(IHttpClient& http) : http(http) {}

  Promise<QString, QString> Load(const QUrl& url) override;

  /// The harmless form of `html`, with links resolved against `base`.
  static QString Simplify(const QByteArray& html, const QUrl& base);

 private:
  IHttpClient& http;
};
