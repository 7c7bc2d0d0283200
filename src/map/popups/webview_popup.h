#pragma once

#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "map/popups/web_view.h"

/// A web page inside the app.
class WebviewPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(Label*, title)
  FIELD(WebView*, webView)
  FIELD(QQuickItem*, loadingIndicator)

 public:
  void Setup(const Args& args) override;
  void Close() override;

 protected:
  void OnShowingOver() override { loading = Run(ShowPage()); }

 private:
  Task ShowPage();

  QString url;
  Routine loading;
};

/// Makes the button that it lies in open a page in the app.
class WebPageButton : public Component {
  Q_OBJECT
  /// As the popup takes it: an address, or the name of a page in content/pages.
  FIELD(QString, page)
  FIELD(QString, title)

 protected:
  void OnCreated() override;
};
