#pragma once

#include <QString>
#include <QUrl>

#include "engine/async/promise.h"

/// Fetches pages for display inside the app.
class IWebPages {
 public:
  virtual ~IWebPages() = default;

  /// Resolves with the page at an http, https or file address as HTML for a `Text` item in `RichText` format: its
  /// text, headings, lists and absolute web links, and nothing that runs or that would be fetched.
  virtual Promise<QString, QString> Load(const QUrl& url) = 0;
};
