/*
 * Builds a small scene with popups and device media on top of a scripted network and temporary
 * folders, and gives tests helpers to serve files, touch the screen and read colours. The bound
 * settings, network and fakes are members of this class and go before the base's engine, which is
 * why the destructor clears the engine first.
 */
#include "support/media_stage.h"

#include <QBuffer>
#include <QTest>

#include "platform/files.h"
#include "ui/media/device_media.h"
#include "ui/popups/popup_manager.h"

MediaStage::MediaStage() {
  settings.serverUrl = "https://api.test";
  settings.dataDir = folder.filePath("data");
  settings.cacheDir = folder.filePath("cache");
  http.Refuse(".", 404);
  Container& services = engine.Services();
  // Services are bound before the scene loads, so that its items can find them as they are
  // created.
  platform.BindTo(services);
  services.Bind<Settings>(&settings);
  services.Bind<IHttpClient>(&http);
  services.Bind<IAuthTokenSource>(this);
  Load(R"(Item {
    anchors.fill: parent
    z: 1
    Item { objectName: "FrontalPanel"; anchors.fill: parent }
    Item { objectName: "ModalPanel"; anchors.fill: parent }
    UISystem {}
    DeviceMedia {}
  })");
  // These two exist only once Load has created them, so they are bound last.
  services.Bind<IUISystem>(ui = Get<UISystem>());
  services.Bind<IDeviceMedia>(Get<DeviceMedia>());
}

QString MediaStage::Serve(const QString& name, const QByteArray& content) {
  http.Answer("GET /" + name + "$", content);
  return "https://files.test/" + name;
}

QString MediaStage::File(const QString& name, const QByteArray& content) const {
  Files::Write(folder.filePath(name), content);
  return folder.filePath(name);
}

void MediaStage::Touch(const List<std::pair<QEventPoint::State, QPointF>>& fingers) {
  // Static, so that all stages of the process share one touch device.
  static const QPointingDevice* const screen = QTest::createTouchDevice();
  auto event = QTest::touchEvent(&engine.Window(), const_cast<QPointingDevice*>(screen), false);
  // A finger's id is its place in the list, so it must keep that place from call to call: the
  // second entry is finger 1 throughout.
  for (int id = 0; const auto& [state, position] : fingers) {
    const QPoint point = engine.Canvas()->mapToScene(RectTransform(engine.Canvas()).ToQt(position)).toPoint();
    if (state == QEventPoint::Pressed) event.press(id, point);
    if (state == QEventPoint::Updated) event.move(id, point);
    if (state == QEventPoint::Released) event.release(id, point);
    ++id;
  }
  // The sequence was made without automatic commit, so all the fingers arrive together in one
  // event.
  event.commit();
  Step();
}

QString MediaStage::ColorAt(QPointF point) {
  const QColor color =
      Grab().pixelColor(engine.Canvas()->mapToScene(RectTransform(engine.Canvas()).ToQt(point)).toPoint());
  // The margins allow for colours that are slightly off: (230, 30, 20) still counts as red, as 30
  // + 20 is under 80, while (230, 60, 40) comes back as "#e63c28".
  if (color.red() > 200 && color.green() + color.blue() < 80) return "red";
  if (color.blue() > 200 && color.red() + color.green() < 80) return "blue";
  return color.name();
}

QImage MediaStage::Plain(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

QByteArray MediaStage::Png(QSize size, QColor color) {
  QBuffer buffer;
  Plain(size, color).save(&buffer, "PNG");
  return buffer.data();
}

QByteArray MediaStage::RedThenBlue(const QString& format) {
  return Files::Read(":/media/red_then_blue." + format).value();
}
