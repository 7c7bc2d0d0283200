#pragma once

#include <QFile>
#include <QObject>

#include "platform/http_client.h"

/// Streams one http or https address into a file. Destroying it stops the download and leaves no partial file.
class FileDownload : public QObject {
 public:
  /// Takes the reason of a failure, or an empty text. It may destroy the download.
  using Callback = std::function<void(const QString& error)>;

  /// The body grows at `partialPath` and replaces `path` once it is whole. Never calls back inside the constructor.
  FileDownload(const QString& url, QString path, const QString& partialPath, Callback onEnded);
  ~FileDownload() override;

  static bool IsWebAddress(const QString& url);

 private:
  void Append(const QByteArray& bytes);
  QString Store(const HttpResponse& response);
  void End(const QString& error);

  QString path;
  QFile partial;
  Callback onEnded;
  HttpHandle request;
  bool writeFailed = false;
};
