#pragma once

#include "core/events/event_table.h"
#include "engine/scroll/snap_pager.h"
#include "posts/attachments/post_graphic_item_pooler.h"

/// A post's attachments as pages, for stored posts (`Show`) or for one that is being written (`Add`).
class AttachmentCarousel : public Widget, public ICustomEventListener {
  Q_OBJECT
  Q_PROPERTY(bool showsVideo READ ShowsVideo NOTIFY showsVideoChanged)
  FIELD(SnapPager*, scrollSnap)
  FIELD(PostGraphicItemPooler*, graphicItemPooler)
  /// Whether the media cover their pages rather than fit inside them.
  OPTIONAL_FIELD(bool, crop, false)

 public:
  /// Who hears the events of the views; call it before `Show` or `Add`.
  void SetOneListener(ICustomEventListener* listener) { host = listener; }

  /// Replaces the pages and starts on the first, silently. `leadingPage`, if any, comes before the attachments.
  void Show(const PostData& post, QQuickItem* leadingPage = nullptr);
  /// Appends a picked medium, which starts to upload; see `PostGraphicItemBase::Setup`. Null when the listener removed
  /// the view at once.
  PostGraphicItemBase* Add(MediaType type, const Args& args);
  /// Takes out and destroys a view that `Add` made.
  void Remove(PostGraphicItemBase* view);

  const AttachmentViews& Views() const { return views; }
  /// Null on the leading page.
  PostGraphicItemBase* CurrentView() const;
  int CurrentPage() const { return scrollSnap->CurrentPage(); }
  /// Whether the page in view is a video, whose controls lie along the bottom.
  bool ShowsVideo() const;
  /// Jumps there without raising `onPageChanged`; a page that does not exist is ignored.
  void SetLastSelectedPicture(int page);
  SnapPager* Pager() const { return scrollSnap; }
  PostGraphicItemPooler* Pooler() const { return graphicItemPooler; }

  /// Opens the full-screen viewer on the sender of a "PreviewMe". The carousel follows the viewer's page.
  void OpenViewer(QObject* tapped);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  /// Another page was chosen, here or in the viewer.
  Event<int> onPageChanged;

 Q_SIGNALS:
  void showsVideoChanged();

 protected:
  void OnCreated() override;

 private:
  void AddPage(PostGraphicItemBase* view);
  int LeadingPages() const { return scrollSnap->PageCount() - views.Count(); }

  Weak<ICustomEventListener> host;
  AttachmentViews views;
  int knownPage = 0;
  EventTable Events();
  EventTable events = Events();
};
