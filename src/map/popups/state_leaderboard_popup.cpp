/*
 * Loads the ranking of the states and builds one row for each. Load runs as a task from Setup,
 * then Show creates the rows in the order received and switches between the time of the last
 * update and the congratulation.
 */
#include "map/popups/state_leaderboard_popup.h"

namespace {

QString LastUpdateText(const QString& lastUpdate) {
  const qint64 minutes = ParseDate(lastUpdate).secsTo(Time::Now()) / 60;
  // Whole units only: 1565 minutes become 1 d, 2 h, 5 m.
  return Format("Last Updated {0} d, {1} h, {2} m ago", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

}  // namespace

void StateLeaderboardElement::Setup(int place, const QString& state, const QString& score, bool showTrophi) {
  index->SetText(Format("{0}.", place + 1));
  stateName->SetText(state);
  pts->SetText(score);
  // With three images, places 0 to 2 of a final result get a picture, and place 3 shows "4."
  // instead.
  const bool hasTrophy = showTrophi && place < trophiImages.size();
  index->SetActive(!hasTrophy);
  trophiImage->SetActive(hasTrophy);
  if (hasTrophy) trophiImage->SetSprite(trophiImages[place]);
}

Task StateLeaderboardPopup::Load() {
  const auto leaderboard = co_await Get(getLeaderboardRequest).As<LeaderboardData>();
  // Goes before the check, so the placeholder disappears after a failed request too.
  Objects::SetActive(skeleton, false);
  if (!leaderboard) co_return uiSystem->ShowMessage("Cannot get leaderboard data");
  Show(**leaderboard);
}

void StateLeaderboardPopup::Show(const LeaderboardData& leaderboard) {
  int place = 0;
  for (const auto& state : leaderboard.data) {
    if (!state) continue;
    // The place advances only for entries that exist, so a null one leaves no gap in the
    // numbering.
    Objects::Instantiate<StateLeaderboardElement>(stateElementPrefab, scrollContentRoot)
        ->Setup(place++, state->name, state->score, leaderboard.isFinalResult);
  }
  lastUpdateInfo->SetText(LastUpdateText(leaderboard.lastUpdate));
  lastUpdateInfo->SetActive(!leaderboard.isFinalResult);
  Objects::SetActive(congratulationInfo, leaderboard.isFinalResult);
}

QML_TYPE(StateLeaderboardElement)
QML_TYPE(StateLeaderboardPopup)
#include "moc_state_leaderboard_popup.cpp"
