/*
 * Holds back the newest link until Start, then raises the paths of well-formed links through
 * onLinkPath.
 */
#include "platform/desktop/notifications/argument_links.h"

#include <QTimer>
#include <QUrlQuery>

namespace {

/// The long form carries the link in its "link" parameter: as it stands, or percent-encoded as a whole.
QUrl InnerLink(const QUrl& url) {
  const QString inner = QUrlQuery(url).queryItemValue("link", QUrl::FullyEncoded);
  if (inner.isEmpty()) return url;
  // A value such as https%3A%2F%2Fhost%2Fa has no "://" and is decoded once; one that has it is
  // used as it stands.
  return QUrl(inner.contains("://") ? inner : QUrl::fromPercentEncoding(inner.toUtf8()));
}

}  // namespace

Promise<bool, QString> ArgumentLinks::CheckAvailable() {
  Promise<bool, QString> available;
  QTimer::singleShot(0, this, [available] { available.Resolve(true); });
  return available;
}

void ArgumentLinks::Start() {
  started = true;
  if (launchLink.isEmpty()) return;
  // Queued, so Start returns before listeners are called.
  QTimer::singleShot(0, this, [this, link = std::exchange(launchLink, {})] { Open(link); });
}

void ArgumentLinks::Open(const QString& link) {
  if (!started) {
    launchLink = link;
    return;
  }
  const QUrl url = InnerLink(QUrl(link.trimmed()));
  if (!url.isValid() || url.host().isEmpty()) return Log::Warning("A malformed link was dropped");
  onLinkPath.Raise(url.path(QUrl::FullyEncoded));
}
