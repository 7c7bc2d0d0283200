/*
 * Ties a pager's page changes and drags to the counter.
 */
#include "ui/widgets/pager_counter.h"

void PagerCounter::OnCreated() {
  connect(pager, &SnapPager::pagesChanged, this, &PagerCounter::ShowPage);
  pager->onBeginDrag.Subscribe(this, &PagerCounter::OnPageChangeStart);
  pager->onPageSettled.Subscribe(this, &PagerCounter::OnPageChangeEnd);
  // The subscriptions only report later changes, so the present page is shown here.
  ShowPage();
}

void PagerCounter::ShowPage() {
  SetTotalPages(pager->PageCount());
  OnPageChanged(pager->CurrentPage());
}

QML_TYPE(PagerCounter)
#include "moc_pager_counter.cpp"
