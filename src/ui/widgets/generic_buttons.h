#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/toggle.h"

/// What the generic buttons share: pictures and labels that are filled from lists, as far as both lists reach.
class GenericButtonFace : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(QString, buttonId, {})
  LIST_FIELD(Picture, images)
  LIST_FIELD(Picture, svgImages)
  LIST_FIELD(Label, textLabels)

 public:
  const QString& Id() const { return buttonId; }

 protected:
  /// Also activates the object.
  void Fill(const List<Sprite>& sprites, const QStringList& texts);
};

/// A button that reports a press with its template's `buttonId`. Inside a `Button` it hears that button's taps.
class GenericButtonWithImageTexts : public GenericButtonFace {
  Q_OBJECT

 protected:
  void OnCreated() override;

 public:
  using Handler = std::function<void(const QString& id)>;

  void Set(Handler handler, const List<Sprite>& sprites, const QStringList& texts);
  void SetSprites(Handler handler, const List<Sprite>& sprites) { Set(std::move(handler), sprites, {}); }
  void SetTexts(Handler handler, const QStringList& texts) { Set(std::move(handler), {}, texts); }
  Q_INVOKABLE void OnPressButton();

 private:
  Handler onPress;
};

/// A button that reports a press with the value that it stands for.
class GenericButtonWithSVGTexts : public GenericButtonFace {
  Q_OBJECT

 public:
  template <class T>
  void Set(T target, std::function<void(std::type_identity_t<T>)> handler, const List<Sprite>& sprites,
           const QStringList& texts) {
    onPress = nullptr;
    if (handler) onPress = std::bind_front(std::move(handler), std::move(target));
    Fill(sprites, texts);
  }
  Q_INVOKABLE void OnPressButton();

 private:
  std::function<void()> onPress;
};

/// A toggle that reports its changes with the value that it stands for, and shows other objects when on and off.
class GenericToggleWithImageTexts : public GenericButtonFace {
  Q_OBJECT
  OPTIONAL_FIELD(Toggle*, toggle, nullptr)
  LIST_FIELD(QQuickItem, toggledObj)
  LIST_FIELD(QQuickItem, untoggledObj)

 public:
  /// Replaces all of the toggle's listeners.
  template <class T>
  void Set(T target, std::function<void(bool, std::type_identity_t<T>)> handler, const List<Sprite>& sprites,
           const QStringList& texts) {
    onPress = nullptr;
    if (handler) onPress = [handler, target](bool on) { handler(on, target); };
    ListenToToggle();
    Fill(sprites, texts);
  }
  Toggle* GetToggle() const { return toggle; }
  void OnPressToggle(bool on);
  void OnToggled(bool on);

 private:
  void ListenToToggle();

  std::function<void(bool)> onPress;
};
