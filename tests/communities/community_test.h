/*
 * Gives the community tests an app with a signed-in user and a listener that records what popups
 * report. OpenHome attaches that listener, so a test can tap through the screens and then read the
 * outcome from opener.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/events/community_events.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "support/sample_communities.h"

/// Stands in for the screen that opened a popup.
struct Opener : QObject, ICustomEventListener {
  void OnEvent(QObject*, const QString& evName, const Arg& args) override {
    events.push_back(evName);
    // Arguments of a repeated event replace the earlier ones, while events keeps an entry for each
    // report.
    last[evName] = args;
  }

  QStringList events;
  QMap<QString, Arg> last;
};

/// The app with Maya signed in.
struct CommunityTest : testing::Test {
  Ref<CommunityData> OpenHome(const QString& title) {
    const auto community = Town::Community(app, title);
    app.Open(CommunityBrowseArgs{.community = community, .listener = &opener});
    return community;
  }

  void TapAll(const QStringList& names) {
    for (const QString& name : names) app.Tap(name);
  }

  Harness app{{.user = Town::MAYA}};
  Opener opener;
};
