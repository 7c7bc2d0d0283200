#pragma once

#include "api/call.h"

/// Keeps something that the caller told the operators: a "session", "usage", "feedback" or a "report".
inline void WriteJournal(Call& call, const char* kind, const QString& subject, const QString& detail = {}) {
  call.db.Insert(
      "journal",
      {{"kind", kind}, {"user_id", call.me}, {"subject", subject}, {"detail", detail}, {"created_at", call.now}});
}
