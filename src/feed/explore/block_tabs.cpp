/*
 * Marks the tab of the current block type, reports a newly chosen one and scrolls the strip to
 * centre it. A tab passes on its toggle's click, and the selector marks the tabs, raises its
 * action and starts the scrolling. `MarkSilently` only stores and marks the type.
 */
#include "feed/explore/block_tabs.h"

#include "core/session/user_auth.h"
#include "engine/tween/tween.h"

namespace {
auto IsOf(BlockType type) {
  return [type](const V3ExploreWallSelectorController* tab) { return tab->ExploreWallBlockType() == type; };
}
}  // namespace

void V3ExploreWallSelectorController::OnCreated() {
  toggle->onClick.Subscribe(this, [this] { onTapped.Raise(); });
}

void V3ExploreWallBlockTypeSelector::OnCreated() {
  // Walks a copy, since the loop takes tabs out of `toggles`.
  for (V3ExploreWallSelectorController* tab : List(toggles)) {
    const BlockType type = tab->ExploreWallBlockType();
    tab->onTapped.Subscribe(this, [=, this] { OnExploreSelectorClicked(type); });
    if (type == BlockType::Friends && Inject<IUserAuthSystem>()->IsAnonymous()) {
      toggles.Remove(tab);
      removed.push_back(tab);
    }
  }
}

void V3ExploreWallBlockTypeSelector::OnStarted() {
  // The tab bar takes its tabs as it is created, so they leave it only once all is created.
  for (V3ExploreWallSelectorController* tab : removed) tab->Remove();
  removed.clear();
}

void V3ExploreWallBlockTypeSelector::OnExploreSelectorClicked(BlockType blockType) {
  // Marking comes before the early return, so a tap on the current tab sets its selection again
  // though nothing is raised.
  Mark(blockType);
  if (blockType == std::exchange(currentBlockType, blockType)) return;
  OnExploreSelectorClickedAction.Raise(blockType);
  StartRoutine(Centre(toggles[toggles.FindIndex(IsOf(blockType))]->Item()));
}

void V3ExploreWallBlockTypeSelector::MarkSilently(BlockType blockType) {
  currentBlockType = blockType;
  Mark(blockType);
}

void V3ExploreWallBlockTypeSelector::Mark(BlockType blockType) {
  for (V3ExploreWallSelectorController* tab : toggles) tab->SetSelected(IsOf(blockType)(tab));
}

Task V3ExploreWallBlockTypeSelector::Centre(QQuickItem* tab) {
  // The positions are read after the frame, when the action's subscribers have already run.
  co_await EndOfFrame();
  ScrollView* strip = headerScrollRect;
  const auto scroll = [strip](double position) { strip->SetNormalizedPosition(Qt::Horizontal, position); };
  Tweens::Value(strip, strip->NormalizedPosition(Qt::Horizontal), strip->CenterPosition(tab, Qt::Horizontal),
                animationDuration, scroll)
      .SetEase(static_cast<Ease>(animationEase));
}

QML_TYPE(V3ExploreWallSelectorController)
QML_TYPE(V3ExploreWallBlockTypeSelector)

#include "moc_block_tabs.cpp"
