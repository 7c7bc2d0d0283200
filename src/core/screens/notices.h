#pragma once

#include <QStringList>

#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "engine/async/promise.h"
#include "engine/base/args.h"
#include "engine/base/list.h"

namespace Constants {
/// The warning for a failure that has no message of its own.
inline constexpr char ERROR_EXCEPTION_OCCURED[] = "Exception Occured";
}  // namespace Constants

/// What the generic notice sends to its listener, with "buttonOne" or "buttonTwo" as the event's name.
struct GenericPopupEvent {
  static constexpr char BUTTON_ONE[] = "buttonOne";
  static constexpr char BUTTON_TWO[] = "buttonTwo";

  GenericPopupType popupType = GenericPopupType::DEFAULT;
};

/// A notice whose opener adds its buttons.
class IButtonNotice {
 public:
  enum class ButtonType { Blue, Red, Border, TextOnly };

  virtual ~IButtonNotice() = default;
  /// A press runs `onPress`, if there is one, and closes the notice.
  virtual void AddButton(ButtonType type, const QString& title, std::function<void()> onPress = nullptr) = 0;
};

struct NoticeButton {
  using enum IButtonNotice::ButtonType;

  IButtonNotice::ButtonType type;
  QString title;
  std::function<void()> onPress = nullptr;
};

/// The app's questions and notices in one line each. A promise is rejected when the user leaves without answering.
namespace Notices {

/// "V3GenericNotice": `Show(this, "Remove?", "", {{NoticeButton::Red, "Remove", remove}, {NoticeButton::Border,
/// "No"}})`. The buttons' actions run only while `owner` lives; null is for actions that need nobody.
void Show(const QObject* owner, const QString& title, const QString& description, const List<NoticeButton>& buttons);

/// Opens the notice or choice that `record` holds, and gives the name of the first event that it sends.
Promise<QString> AnswerOf(const Args& record);

/// "V2GenericNotice": gives the name of the button pressed. A null text keeps the template's.
Promise<QString> Ask(GenericPopupType type, const QString& title = {}, const QString& description = {});
/// The same, resolved only by the button that says yes: `if (!co_await Notices::Confirm(...)) co_return;`.
Promise<> Confirm(GenericPopupType type, const QString& title = {}, const QString& description = {});

/// "V2GenericAction": gives the label pressed. An empty label leaves its button out.
Promise<QString> Choose(const QString& title, const QString& description, const QStringList& labels);

/// The answer of one of their other templates: `Notices::Ask(ChatLocationNoticeArgs{})`.
template <class R>
Promise<QString> Ask(R record) {
  return AnswerOf(Args::Of(std::move(record)));
}

}  // namespace Notices
