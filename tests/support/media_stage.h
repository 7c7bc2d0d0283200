#pragma once

#include <QTemporaryDir>

#include "core/rest/server_helper.h"
#include "platform/settings.h"
#include "support/fake_platform.h"
#include "support/scripted_http.h"
#include "support/stage.h"

class IUISystem;

/// A stage with what pictures, videos and uploads need: folders, a scripted network, device media and popups.
class MediaStage : public Stage, private IAuthTokenSource {
 public:
  MediaStage();
  ~MediaStage() override { engine.Clear(); }

  /// Makes the network answer with `content`, and returns the address.
  QString Serve(const QString& name, const QByteArray& content);
  /// Writes a file into the temporary folder, and returns its path.
  QString File(const QString& name, const QByteArray& content) const;
  /// Puts a finger down, moves it or lifts it; the others that are down are named too.
  void Touch(const List<std::pair<QEventPoint::State, QPointF>>& fingers);
  /// The name of the primary colour that the screen shows there, or else the colour's code.
  QString ColorAt(QPointF point);

  static QImage Plain(QSize size, QColor color = Qt::red);
  static QByteArray Png(QSize size, QColor color = Qt::red);
  /// A clip of "mp4" or "gif", twice as wide as high, that is red for its first half and then blue.
  static QByteArray RedThenBlue(const QString& format);

  QTemporaryDir folder;
  Settings settings;
  ScriptedHttp http;
  FakePlatform platform;
  IUISystem* ui;

 private:
  bool IsBusy() const override { return http.IsBusy() || Stage::IsBusy(); }
  QString GetAuthToken() const override { return "Bearer token"; }
};
