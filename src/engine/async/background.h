#pragma once

#include <QCoreApplication>
#include <QThreadPool>

#include "engine/async/promise.h"

/// The threads that `InBackground` runs work on. Qt's own pool is left to Qt's painting: see `Engine`.
QThreadPool& Workers();

/// Runs `work` on a worker thread; the promise settles on the main thread, and is rejected if `work` throws. `work`
/// must hold only values.
template <class Work, class T = std::invoke_result_t<Work&>>
Promise<T> InBackground(Work work) {
  const Promise<T> promise;
  Workers().start([promise, work = std::move(work)] {
    const auto outcome = [&] {
      try {
        return Result<T>::Success(work());
      } catch (const std::exception& error) {
        return Result<T>::Failure(error.what());
      }
    }();
    QMetaObject::invokeMethod(
        qApp, [promise, outcome] { promise.Settle(outcome); }, Qt::QueuedConnection);
  });
  return promise;
}
