#pragma once

#include <QColor>

#include "engine/input/pointer.h"
#include "engine/widgets/control.h"

/// Anything that can be tapped. It draws nothing; the kit's buttons show its properties.
class Button : public Control, public IPressHandler {
  Q_OBJECT
  LOOK(QString, text, {})
  LOOK(QString, icon, {})
  LOOK(QColor, color, Qt::transparent)
  LOOK(QColor, textColor, Qt::black)
  LOOK(bool, pressed, false)
  /// Whether a tap leaves the keyboard in the input that has it.
  OPTIONAL_FIELD(bool, keepsFocus, false)
  /// Handed to an action that takes an argument.
  OPTIONAL_FIELD(QVariant, argument, {})

 public:
  Button();
  ~Button() override;

  const QString& Text() const { return text; }
  void SetText(const QString& value) { textWrite(value); }
  void SetIcon(const QString& name) { iconWrite(name); }
  void SetColor(const QColor& value) { colorWrite(value); }
  void SetTextColor(const QColor& value) { textColorWrite(value); }
  bool IsPressed() const { return pressed; }

  /// Does what a tap does: runs the action, then raises `onClick`.
  virtual void Click();

  Event<> onClick;
  /// True when a finger comes down on the button, false when it lifts or starts to scroll.
  Event<bool> onPressChanged;

 protected:
  bool KeepsFocus() const override { return keepsFocus; }
  void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnDisabled() override { SetPressed(false); }

 private:
  void SetPressed(bool down);
};
