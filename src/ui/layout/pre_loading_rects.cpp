/*
 * Creates one placeholder per covered item in the same order, so that one index serves both lists.
 * `Show` only sets a flag and starts a refresh, which applies it.
 */
#include "ui/layout/pre_loading_rects.h"

void PreLoadingRects::Show(bool value) {
  shown = value;
  Run(Refresh());
}

Task PreLoadingRects::CreateLoadingRects() {
  co_await NextFrame();
  co_await NextFrame();
  for (QQuickItem* covered : hiddenRects) {
    Cover(loadingRects.emplace_back(Objects::Instantiate(loadingRectTemplate, Item())), covered);
  }
  co_await Refresh();
}

Task PreLoadingRects::Refresh() {
  co_await NextFrame();
  RectTransform(Item()->parentItem()).RebuildLayout();
  co_await NextFrame();
  // Before the placeholders exist this does nothing; an early `Show` still counts, since `Cover`
  // reads the flag later.
  for (int i = 0; i < loadingRects.Count(); ++i) Cover(loadingRects[i], hiddenRects[i]);
}

void PreLoadingRects::Cover(QQuickItem* placeholder, QQuickItem* covered) const {
  const RectTransform rect(placeholder);
  rect.SetSize((covered->size() - shrinkOffset).expandedTo({0, 0}));
  rect.SetScreenPosition(RectTransform(covered).ScreenRect().center());
  Objects::SetActive(placeholder, shown && covered->isVisible());
}

QML_TYPE(PreLoadingRects)

#include "moc_pre_loading_rects.cpp"
