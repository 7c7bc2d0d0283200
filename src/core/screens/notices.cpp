#include "core/screens/notices.h"

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"

namespace {

constexpr char UNANSWERED[] = "The notice was left unanswered";

/// Listens to a notice for as long as that lives.
class AnswerListener : public Component, public ICustomEventListener {
 public:
  void OnEvent(QObject*, const QString& evName, const Arg&) override { answer.Resolve(evName); }

  Promise<QString> answer;

 protected:
  void OnDestroyed() override { answer.Reject(UNANSWERED); }
};

Promise<QString> AnswerOf(const QString& id, const Args& args) {
  UIPopupBase* popup = Inject<IUISystem>()->ShowPopup(id, false, args);
  if (auto* sender = dynamic_cast<ICustomEventSender*>(popup)) {
    auto* listener = AddComponent<AnswerListener>(popup->Item());
    sender->SetOneListener(listener);
    return listener->answer;
  }
  Promise<QString> none;
  none.Reject(UNANSWERED);
  return none;
}

}  // namespace

void Notices::Show(const QObject* owner, const QString& title, const QString& description,
                   const List<NoticeButton>& buttons) {
  auto* notice = Inject<IUISystem>()->ShowPopup<IButtonNotice>(Constants::POPUP_NAME_GENERIC_POPUP_V3, false,
                                                               {title, description});
  if (!notice) return;
  for (const NoticeButton& button : buttons) {
    notice->AddButton(button.type, button.title, [owned = owner != nullptr, alive = QPointer(owner), button] {
      if (button.onPress && (alive || !owned)) button.onPress();
    });
  }
}

Promise<QString> Notices::Ask(GenericPopupType type, const QString& title, const QString& description,
                              const QString& id) {
  return AnswerOf(id, {type, title, description});
}

Promise<> Notices::Confirm(GenericPopupType type, const QString& title, const QString& description) {
  using enum GenericPopupType;
  const bool secondSaysYes = type == LEAVE_CONVO || type == SUCCESS || type == ERROR || type == LOCATION_NOTICE;
  const QString yes = secondSaysYes ? GenericPopupEvent::BUTTON_TWO : GenericPopupEvent::BUTTON_ONE;
  Promise<> confirmed;
  Ask(type, title, description).Always([=](const Result<QString>& answer) {
    answer.ValueOr() == yes ? confirmed.Resolve() : confirmed.Reject("Not confirmed");
  });
  return confirmed;
}

Promise<QString> Notices::Choose(const QString& title, const QString& description, const QStringList& labels,
                                 const QString& id) {
  Args args{nullptr, title, description};
  for (const QString& label : labels) args.Add(label);
  return AnswerOf(id, args);
}
