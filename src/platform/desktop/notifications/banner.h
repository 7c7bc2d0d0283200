#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

/// The strip at the top of the window that stands in for the system's tray: the newest notice, for a few seconds.
class Banner : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown MEMBER shown NOTIFY Changed)
  Q_PROPERTY(QString icon MEMBER icon NOTIFY Changed)
  Q_PROPERTY(QString title MEMBER title NOTIFY Changed)
  Q_PROPERTY(QString text MEMBER text NOTIFY Changed)

 public:
  struct Notice {
    QString icon = "notifications";
    QString title;
    QString text;
    std::function<void()> onTap;
  };

  Banner();

  void Show(Notice notice);
  bool IsShown() const { return shown; }
  Q_INVOKABLE void Tap();
  Q_INVOKABLE void Dismiss();

 signals:
  void Changed();

 private:
  bool shown = false;
  QString icon;
  QString title;
  QString text;
  std::function<void()> onTap;
  QTimer timer;
};
