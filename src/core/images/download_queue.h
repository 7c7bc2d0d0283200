#pragma once

#include "core/images/file_download.h"
#include "engine/base/list.h"

/// Downloads files in the order in which they were asked for, a limited number at a time.
class DownloadQueue {
 public:
  static constexpr int MAXIMUM_DOWNLOADERS_AT_TIME = 10;

  void Add(const QString& url, const QString& path, FileDownload::Callback onEnded);
  /// Whether the address is downloading or waits its turn.
  bool Contains(const QString& url) const { return IndexOf(url) >= 0; }
  /// Its callback is never called.
  void Cancel(const QString& url);

 private:
  struct Entry {
    QString url;
    QString path;
    FileDownload::Callback onEnded;
    std::unique_ptr<FileDownload> download;
  };

  int IndexOf(const QString& url) const;
  void StartWaiting();
  void Finish(const QString& url, const QString& error);

  /// The running downloads come first.
  List<Entry> entries;
};
