/*
 * Shares by filling the clipboard, after writing a copy to disk if there is a picture or a file.
 * All the work is done before `Share` returns, and only the answer waits for the event loop. A
 * banner tells the user how it went in either case.
 */
#include "platform/desktop/media/clipboard_share.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

Promise<ShareResult, QString> ClipboardShare::Share(const ShareRequest& request) {
  const ShareResult result = Deliver(request) ? ShareResult::Shared : ShareResult::NotShared;
  Promise<ShareResult, QString> answer;
  // Resolved from the event loop, so the caller already holds the promise. The timer is tied to
  // this object and does not fire once it is gone.
  QTimer::singleShot(0, this, [answer, result] { answer.Resolve(result); });
  return answer;
}

bool ClipboardShare::Deliver(const ShareRequest& request) {
  // The subject is used only when there is no text; with both, it is dropped.
  const QString text = request.text.isEmpty() ? request.subject : request.text;
  const bool hasFile = !request.image.isNull() || !request.filePath.isEmpty();
  // Saved before the clipboard is touched, so a failed save leaves its old content in place.
  const QString copy = hasFile ? SaveCopy(request) : QString();
  if (hasFile ? copy.isEmpty() : text.isEmpty()) {
    banner.Show({.icon = "error", .title = "Nothing was shared", .text = hasFile ? "The file cannot be saved" : ""});
    return false;
  }

  auto content = std::make_unique<QMimeData>();
  if (!text.isEmpty()) content->setText(text);
  if (!request.image.isNull()) content->setImageData(request.image);
  if (hasFile) content->setUrls({QUrl::fromLocalFile(copy)});
  // The clipboard takes ownership of the data.
  QGuiApplication::clipboard()->setMimeData(content.release());

  Banner::Notice notice{.icon = "share", .title = "Copied to the clipboard", .text = "Paste it wherever you like"};
  if (hasFile) {
    notice.text = QFileInfo(copy).fileName() + " is saved too. Tap to see it.";
    notice.onTap = [copy] { QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(copy).path())); };
  }
  banner.Show(notice);
  return true;
}

QString ClipboardShare::SaveCopy(const ShareRequest& request) const {
  // A folder named to the millisecond lets each file keep its own name, since `QFile::copy`
  // refuses to overwrite an existing one.
  const QDir target(folder + QDateTime::currentDateTime().toString("/yyyy-MM-dd HH.mm.ss.zzz"));
  if (!target.mkpath(".")) return {};
  const bool isImage = !request.image.isNull();
  const QString path = target.filePath(isImage ? "Image.png" : QFileInfo(request.filePath).fileName());
  const bool saved = isImage ? request.image.save(path) : QFile::copy(request.filePath, path);
  return saved ? path : QString();
}
