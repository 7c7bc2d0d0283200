/*
 * Plays the introduction: a page's opening clip, then its loop until the page changes. Page
 * changes and finished clips both lead to Start(), which restarts the one switching routine.
 */
#include "accounts/signin/scene/state_first_login_intro.h"

void StateFirstLoginIntro::OnCreated() {
  shown = videoFrame;
  hidden = videoFrame2;
  shown->setOpacity(1);
  hidden->setOpacity(0);
  uiSystem->ShowLoadingIcon(false);
  pager->onPageChanged.Subscribe(this, &StateFirstLoginIntro::OnPageChange);
  for (const VideoContainer* page : videos) {
    for (VideoPlayer* player : {page->startVideo, page->loopVideo}) {
      player->onFinished.Subscribe(this, [this, player] { OnVideoEnd(player); });
    }
  }
}

void StateFirstLoginIntro::OnPageChange(int page) {
  if (page == currentPage) return;
  // Going forward plays the opening clip, going back goes straight to the loop: from page 0 to 1
  // shows the start of 1, and returning shows the loop of 0.
  Start(page < currentPage ? videos[page]->loopVideo : videos[page]->startVideo);
  currentPage = page;
}

void StateFirstLoginIntro::OnVideoEnd(const VideoPlayer* player) {
  // A clip that neither display holds any more must not disturb the current page.
  if (player == shown->Player() || player == hidden->Player()) Start(videos[currentPage]->loopVideo);
}

Task StateFirstLoginIntro::SwitchTo(VideoPlayer* video) {
  if (shown->Player()) shown->Player()->Pause();
  hidden->SetPlayer(video);
  video->Stop();
  video->Play();
  // The paused old clip stays visible for this frame while the new one starts on the transparent
  // display; only then do the two trade places.
  co_await NextFrame();
  std::swap(shown, hidden);
  shown->setOpacity(1);
  hidden->setOpacity(0);
}

void StateFirstLoginIntro::OnPressedSkip() {
  leaving = uiSystem->Busy();
  stateMachine->Stop();
}

QML_TYPE(VideoContainer)
QML_TYPE(StateFirstLoginIntro)

#include "moc_state_first_login_intro.cpp"
