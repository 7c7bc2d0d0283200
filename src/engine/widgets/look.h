#pragma once

#include <QQuickItem>

/// A property of a widget that templates set and looks bind to. A change calls the class's `Restyle`; code changes it
/// with `<name>Write`.
#define LOOK(Type, name, fallback)                                         \
  Q_PROPERTY(Type name MEMBER name WRITE name##Write NOTIFY name##Changed) \
 public:                                                                   \
  Q_SIGNAL void name##Changed();                                           \
                                                                           \
 protected:                                                                \
  void name##Write(Type newValue) {                                        \
    if (name == newValue) return;                                          \
    name = newValue;                                                       \
    Restyle();                                                             \
    Q_EMIT name##Changed();                                                \
  }                                                                        \
  Type name = fallback;

/// Makes the Qt item `content/engine/<name>.qml` that draws or edits for `widget`, behind the widget's other children.
QQuickItem* MakeView(QQuickItem* widget, const QString& name, const QVariantMap& properties = {});

inline constexpr char LABEL_VIEW[] = "LabelView";
inline constexpr char PANEL_VIEW[] = "PanelView";
/// Has the views that nearly every screen makes read in the background (see `Objects::Prefetch`).
void PrefetchCommonViews();
