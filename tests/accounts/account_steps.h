#pragma once

#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/session/user_auth.h"
#include "engine/text/format.h"
#include "engine/time.h"
#include "support/harness.h"

/// The code in the last mail or text message that the server sent.
inline QString LastCode(Harness& app) {
  return app.server.Query("SELECT code FROM outbox WHERE kind != 'push' ORDER BY id DESC").at(0)["code"].toString();
}

/// Goes through the guest gate to the login screen.
inline void OpenLogin(Harness& app) {
  EXPECT_FALSE(RequireMember());
  app.Settle();
  app.Tap("Log in");
}

inline void LogIn(Harness& app, const QString& email, const QString& password = DevServer::SAMPLE_PASSWORD) {
  app.Fill("Email", email);
  app.Fill("Password", password);
  app.Tap("Log in");
}
