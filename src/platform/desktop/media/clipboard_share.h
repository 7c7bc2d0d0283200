#pragma once

#include "platform/desktop/notifications/banner.h"
#include "platform/share_sheet.h"

/// Shares through the clipboard and, for a picture or a file, a saved copy; the banner says which.
class ClipboardShare : public QObject, public IShareSheet {
 public:
  /// Each saved copy gets a folder of its own below `folder`.
  ClipboardShare(QString folder, Banner& banner) : folder(std::move(folder)), banner(banner) {}

  Promise<ShareResult, QString> Share(const ShareRequest& request) override;

 private:
  bool Deliver(const ShareRequest& request);
  QString SaveCopy(const ShareRequest& request) const;

  QString folder;
  Banner& banner;
};
