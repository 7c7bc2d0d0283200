/*
 * Turns notices into promises or button callbacks. `Ask`, `Confirm` and `Choose` all pass a record
 * to `AnswerOf`, which opens the popup and puts a listener on its item; the first event settles
 * the promise, or the listener's end does. `Show` works without a promise and gives each button
 * its own action.
 */
#include "core/screens/notices.h"

#include "core/events/custom_event.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_popup_base.h"

namespace {

constexpr char UNANSWERED[] = "The notice was left unanswered";

/// Listens to a notice for as long as that lives.
class AnswerListener : public Component, public ICustomEventListener {
 public:
  void OnEvent(QObject*, const QString& evName, const Arg&) override { answer.Resolve(evName); }

  Promise<QString> answer;

 protected:
  // The listener sits on the notice's own item, so a notice that goes away unanswered still
  // settles the promise.
  void OnDestroyed() override { answer.Reject(UNANSWERED); }
};

}  // namespace

Promise<QString> Notices::AnswerOf(const Args& record) {
  UIPopupBase* popup = Inject<IUISystem>()->ShowPopup(record.Owner(), false, record);
  if (auto* sender = dynamic_cast<ICustomEventSender*>(popup)) {
    auto* listener = AddComponent<AnswerListener>(popup->Item());
    sender->SetOneListener(listener);
    return listener->answer;
  }
  // A popup that did not open or sends no events gives a promise already rejected, so that nobody
  // waits for ever.
  Promise<QString> none;
  none.Reject(UNANSWERED);
  return none;
}

void Notices::Show(const QObject* owner, const QString& title, const QString& description,
                   const List<NoticeButton>& buttons) {
  auto* notice = Inject<IUISystem>()->Open<IButtonNotice>(ButtonNoticeArgs{.title = title, .description = description});
  if (!notice) return;
  for (const NoticeButton& button : buttons) {
    // `owned` is kept apart because `alive` is null both when there was no owner and when the
    // owner has died; only in the first case may the action run.
    notice->AddButton(button.type, button.title, [owned = owner != nullptr, alive = QPointer(owner), button] {
      if (button.onPress && (alive || !owned)) button.onPress();
    });
  }
}

Promise<QString> Notices::Ask(GenericPopupType type, const QString& title, const QString& description) {
  return Ask(GenericNoticeArgs{.type = type, .title = title, .description = description});
}

Promise<> Notices::Confirm(GenericPopupType type, const QString& title, const QString& description) {
  using enum GenericPopupType;
  // Which button agrees depends on the template: for `LEAVE_CONVO` "buttonTwo" confirms and
  // "buttonOne" rejects, while for types not listed here it is the other way round.
  const bool secondSaysYes = type == LEAVE_CONVO || type == SUCCESS || type == ERROR || type == LOCATION_NOTICE;
  const QString yes = secondSaysYes ? GenericPopupEvent::BUTTON_TWO : GenericPopupEvent::BUTTON_ONE;
  Promise<> confirmed;
  Ask(type, title, description).Always([=](const Result<QString>& answer) {
    answer.ValueOr() == yes ? confirmed.Resolve() : confirmed.Reject("Not confirmed");
  });
  return confirmed;
}

Promise<QString> Notices::Choose(const QString& title, const QString& description, const QStringList& labels) {
  return Ask(GenericActionArgs{.title = title, .description = description, .labels = labels});
}
