#include "feed/explore/block_pages.h"

#include "core/session/user_auth.h"

void BlockPages::OnCreated() {
  if (const int friends = PageOf(BlockType::Friends); friends >= 0 && Inject<IUserAuthSystem>()->IsAnonymous()) {
    blocks[friends]->SetActive(false);
    blocks.RemoveAt(friends);
  }
  selector->OnExploreSelectorClickedAction.Subscribe(this, &BlockPages::GoToPage);
  horizontalScrollSnap->onPageChanged.Subscribe(selector, &V3ExploreWallBlockTypeSelector::OnHSSPageScrolled);
}

int BlockPages::PageOf(BlockType type) const {
  return blocks.FindIndex([=](const V3BaseBlock* block) { return block->GetBlockType() == type; });
}

void BlockPages::StartOn(BlockType type) { horizontalScrollSnap->SetPageSilently(std::max(PageOf(type), 0)); }

void BlockPages::Initialize(const Args& args) {
  if (std::exchange(initialized, true)) return;
  // The tabs may start after the pages have told their first, as when the feed opens this screen as it closes, and
  // none of them is a default.
  selector->MarkSilently(Current()->GetBlockType());
  for (V3BaseBlock* block : blocks) block->Initialize(args);
  Current()->ActivateBlock();
}

void BlockPages::GoToPage(BlockType type) {
  horizontalScrollSnap->GoToScreen(PageOf(type));
  if (initialized) Current()->ActivateBlock();
}

QML_TYPE(BlockPages)

#include "moc_block_pages.cpp"
