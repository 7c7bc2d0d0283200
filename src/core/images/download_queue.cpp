/*
 * Keeps waiting and running downloads in one list, where the first ten places are the running
 * ones. Removing an entry moves the rest up, and `StartWaiting` then starts whatever has reached
 * those places.
 */
#include "core/images/download_queue.h"

void DownloadQueue::Add(const QString& url, const QString& path, FileDownload::Callback onEnded) {
  entries.push_back({url, path, std::move(onEnded), nullptr});
  StartWaiting();
}

void DownloadQueue::Cancel(const QString& url) {
  const int index = IndexOf(url);
  if (index < 0) return;
  entries.RemoveAt(index);
  StartWaiting();
}

int DownloadQueue::IndexOf(const QString& url) const {
  return entries.FindIndex([&](const Entry& entry) { return entry.url == url; });
}

void DownloadQueue::StartWaiting() {
  for (int i = 0; i < std::min(entries.Count(), MAXIMUM_DOWNLOADERS_AT_TIME); ++i) {
    Entry& entry = entries[i];
    // Already running, so it must not start again.
    if (entry.download) continue;
    entry.download = std::make_unique<FileDownload>(entry.url, entry.path, entry.path + "_tmp" + QString::number(i + 1),
                                                    std::bind_front(&DownloadQueue::Finish, this, entry.url));
  }
}

void DownloadQueue::Finish(const QString& url, const QString& error) {
  // Taken out first, because `Cancel` destroys the entry that holds it.
  const auto onEnded = std::move(entries[IndexOf(url)].onEnded);
  Cancel(url);
  onEnded(error);
}
