#pragma once

#include <QMap>
#include <QUrl>

/// The WebSocket address of `path` on the server, secure when the server is.
inline QUrl SocketAddress(const QString& serverUrl, const QString& path, const QMap<QString, QString>& query) {
  QUrl url(serverUrl + path);
  url.setScheme(url.scheme() == "https" ? "wss" : "ws");
  QStringList pairs;
  for (const auto& [name, value] : query.asKeyValueRange()) pairs << name + '=' + QUrl::toPercentEncoding(value);
  url.setQuery(pairs.join('&'), QUrl::StrictMode);
  return url;
}
