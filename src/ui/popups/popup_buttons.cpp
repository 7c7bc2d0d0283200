/*
 * Links buttons in QML templates to the popup system. The `Popups` singleton gives templates the
 * ids by name, and `NewUIButtonStartPopup` passes such an id to `IUISystem` when its button is
 * clicked. The back-key component works the other way round, turning the key into a click.
 */
#include "ui/popups/popup_buttons.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <array>

#include "core/helpers/popup_paths.h"
#include "core/screens/ui_system.h"
#include "engine/widgets/button.h"

namespace {

// Takes the property name and the value from one token, so the two cannot drift apart.
#define POPUP(name) \
  std::pair { #name, Constants::name }
/// The ids of the screens that template buttons open, by their names: `popupId: Popups.POPUP_NAME_ABOUT`. A name that
/// is not here reads as undefined, which QML warns of where the template is made.
constexpr std::array TEMPLATE_POPUPS{
    POPUP(POPUP_NAME_ABOUT),
    POPUP(POPUP_NAME_USER_PROFILE),
    POPUP(POPUP_NAME_FAVORITE_PLACES),
    POPUP(POPUP_NAME_NOTIFICATION_SETTINGS),
    POPUP(POPUP_NAME_MORE),
    POPUP(POPUP_COMMUNITIES_USER_MENU),
    POPUP(POPUP_NAME_LOGOUT),
    POPUP(POPUP_NAME_DELETE_ACCOUNT),
    POPUP(POPUP_NAME_HIGHLIGHTS),
    POPUP(POPUP_NAME_STATE_LEADERBOARD),
    POPUP(POPUP_NAME_SEND_FEEDBACK),
};
#undef POPUP

// The variable exists for its initialiser, which registers the singleton's type during static
// initialisation.
const bool registeredPopups = AddQmlType([] {
  qmlRegisterSingletonType("Tirvo", 1, 0, "Popups", [](QQmlEngine*, QJSEngine* engine) {
    QJSValue ids = engine->newObject();
    for (const auto& [name, id] : TEMPLATE_POPUPS) ids.setProperty(name, id);
    return ids;
  });
});

}  // namespace

void AndroidButtonBackPressedUIButton::OnButtonBackComplete() {
  if (auto* button = Objects::GetComponent<Button>(Item())) button->Click();
}

void NewUIButtonStartPopup::OnCreated() {
  // The button is looked up on the same item; without one, the component does nothing.
  if (auto* button = Objects::GetComponent<Button>(Item())) {
    button->onClick.Subscribe(this, &NewUIButtonStartPopup::OpenPopup);
  }
}

void NewUIButtonStartPopup::OpenPopup() const {
  const QString folder = "UI/";
  // Both "UI/Name" and "Name" become "Name". The popup manager adds the prefix itself, so leaving
  // it would ask for "UI/UI/Name".
  const QString id = popupId.startsWith(folder) ? popupId.mid(folder.size()) : popupId;
  Args arguments;
  for (const QString& text : args) arguments.Add(text);
  const Inject<IUISystem> uiSystem;
  // The `false` is `onlyOnce`: a popup of this id that is already open does not stop a second one.
  isModal ? uiSystem->ShowModalPopup(id, false, arguments) : uiSystem->ShowPopup(id, false, arguments);
}

QML_TYPE(AndroidButtonBackPressedUIButton)
QML_TYPE(NewUIButtonStartPopup)

#include "moc_popup_buttons.cpp"
