/*
 * Writes a reply to a partial file as its chunks arrive and moves it over the target only if the
 * request and every write succeeded. Refused and sent jobs alike finish in `End`, which passes on
 * one text, empty on success. The reply callbacks hold a guarded pointer, so they do nothing once
 * the object is gone.
 */
#include "core/images/file_download.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "core/rest/time_limit.h"
#include "engine/base/log.h"

FileDownload::FileDownload(const QString& url, QString path, const QString& partialPath, Callback onEnded)
    : path(std::move(path)), partial(partialPath), onEnded(std::move(onEnded)) {
  const auto refuse = [this](const QString& error) {
    QMetaObject::invokeMethod(
        this, [this, error] { End(error); }, Qt::QueuedConnection);
  };
  if (!IsWebAddress(url)) {
    refuse("Only http and https addresses are fetched");
  } else if (!QFileInfo(partialPath).dir().mkpath(".") || !partial.open(QIODevice::WriteOnly)) {
    refuse("Cannot write " + partialPath);
  } else {
    const QPointer<FileDownload> self(this);
    const auto append = [self](const QByteArray& bytes) {
      if (self) self->Append(bytes);
    };
    request = SendWithTimeLimit({.url = QUrl(url), .onData = append, .route = "(download)", .isDownload = true},
                                [self](const HttpResponse& response) {
                                  if (self) self->End(self->Store(response));
                                });
  }
}

FileDownload::~FileDownload() {
  request.Abort();
  // After a successful rename `partial` is closed and names the finished file, which removing
  // without this check would delete.
  if (partial.isOpen()) partial.remove();
}

bool FileDownload::IsWebAddress(const QString& url) {
  const QString scheme = QUrl(url).scheme();
  return scheme == "http" || scheme == "https";
}

// A short write stays recorded, so that later good ones cannot hide the gap.
void FileDownload::Append(const QByteArray& bytes) { writeFailed |= partial.write(bytes) != bytes.size(); }

QString FileDownload::Store(const HttpResponse& response) {
  if (!response.IsSuccess()) {
    partial.remove();
    return response.error.isEmpty() ? QString("HTTP status %1").arg(response.status) : response.error;
  }
  Append(response.body);
  if (!writeFailed && partial.flush()) {
    // `QFile::rename` does not overwrite, so the old file has to go first.
    QFile::remove(path);
    if (partial.rename(path)) return {};
  }
  partial.remove();
  return "Cannot write " + path;
}

// The callback is moved out first, because it may destroy this object while it runs.
void FileDownload::End(const QString& error) { Guarded(std::exchange(onEnded, nullptr), error); }
