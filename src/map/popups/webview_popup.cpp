/*
 * Shows a web address or a packaged page in a popup, and lets a button open that popup. Setup only
 * stores the address and title; the load starts in OnShowingOver, waits a moment, and hides the
 * indicator when the view has finished.
 */
#include "map/popups/webview_popup.h"

#include <QFileInfo>

#include "core/screens/records/map_screens.h"
#include "engine/widgets/button.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace {

constexpr double LOAD_DELAY = 1;

/// Copies a packaged page, with its picture and script, into the data folder and gives its address there.
QString Unpack(const QString& name) {
  // Drops only the last extension, so "help.html" and "help" both lead to the files of "help".
  const QString stem = QFileInfo(name).completeBaseName();
  const QString target = Inject<Settings>()->dataDir + "/" + stem;
  for (const char* extension : {".jpg", ".js", ".html"}) {
    if (const auto bytes = Files::Read(":/content/pages/" + stem + extension)) Files::Write(target + extension, *bytes);
  }
  return QUrl::fromLocalFile(target + ".html").toString();
}

}  // namespace

void WebviewPopup::Setup(const Args& args) {
  const auto opened = args.Opened<WebViewArgs>();
  url = opened.page;
  title->SetText(opened.title);
}

Task WebviewPopup::ShowPage() {
  co_await Seconds(LOAD_DELAY);
  // What does not start with "http" is taken for the name of a packaged page and unpacked first.
  co_await webView->Load(url.startsWith("http") ? url : Unpack(url));
  Objects::SetActive(loadingIndicator, false);
}

void WebviewPopup::Close() {
  // The load may still be in its delay or waiting for the page, so it is stopped before the popup
  // closes.
  loading.Stop();
  UIPopupBase::Close();
}

void WebPageButton::OnCreated() {
  if (auto* button = Objects::GetComponent<Button>(Item())) {
    button->onClick.Subscribe(this, [this] { Inject<IUISystem>()->Open(WebViewArgs{page, title}); });
  }
}

QML_TYPE(WebviewPopup)
QML_TYPE(WebPageButton)
#include "moc_webview_popup.cpp"
