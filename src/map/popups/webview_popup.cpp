#include "map/popups/webview_popup.h"

#include <QFileInfo>

#include "platform/files.h"
#include "platform/settings.h"

namespace {

constexpr double LOAD_DELAY = 1;

/// Copies a packaged page, with its picture and script, into the data folder and gives its address there.
QString Unpack(const QString& name) {
  const QString stem = QFileInfo(name).completeBaseName();
  const QString target = Inject<Settings>()->dataDir + "/" + stem;
  for (const char* extension : {".jpg", ".js", ".html"}) {
    if (const auto bytes = Files::Read(":/content/pages/" + stem + extension)) Files::Write(target + extension, *bytes);
  }
  return QUrl::fromLocalFile(target + ".html").toString();
}

}  // namespace

void WebviewPopup::Setup(const Args& args) {
  url = args.Text(0);
  title->SetText(args.Text(1));
}

Task WebviewPopup::ShowPage() {
  co_await Seconds(LOAD_DELAY);
  co_await webView->Load(url.startsWith("http") ? url : Unpack(url));
  Objects::SetActive(loadingIndicator, false);
}

void WebviewPopup::Close() {
  loading.Stop();
  UIPopupBase::Close();
}

QML_TYPE(WebviewPopup)
#include "moc_webview_popup.cpp"
