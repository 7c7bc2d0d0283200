/*
 * Fetches a page's HTML for the text item to draw through the `html` property, and turns clicks on
 * its links into calls to the device.
 */
#include "map/popups/web_view.h"

#include "platform/device.h"
#include "platform/web_pages.h"

Task WebView::Load(QString url) {
  const auto page = co_await Inject<IWebPages>()->Load(QUrl(url.replace(' ', "%20")));
  Objects::SetActive(failureNotice, !page);
  html = page.ValueOr();
  Q_EMIT htmlChanged();
}

void WebView::OnPointerClick(const PointerEvent& event) {
  const QPointF point = Rect().ToQt(event.position);
  QString link;
  // `linkAt` expects the item's own coordinates and answers with an empty string where there is no
  // link.
  QMetaObject::invokeMethod(Item(), "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                            Q_ARG(qreal, point.y()));
  if (!link.isEmpty()) Inject<IDevice>()->OpenUrl(link);
}

QML_TYPE(WebView)
#include "moc_web_view.cpp"
