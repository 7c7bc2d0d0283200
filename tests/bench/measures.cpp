// The benchmarks that run inside one process. Each prints "<key>=<number>".

#include <malloc.h>

#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/scroll_bench.h"
#include "core/data/screen_modes.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/map/i_pins_manager.h"
#include "core/screens/records/walls_screens.h"
#include "engine/engine.h"
#include "map/kit/map_view.h"
#include "posts/post_list_popup.h"
#include "support/harness.h"

namespace {

void Report(const char* key, double value) { std::cout << key << '=' << value << std::endl; }

// `std::clock` counts the processor time of the whole process, all threads included, and not the
// time spent waiting.
double CpuSeconds(int times, const std::function<void(int)>& work) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < times; ++i) work(i);
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double ResidentPages() {
  // Gives freed heap memory back to the system first, so that the resident pages, the second
  // number in `statm`, do not count it.
  malloc_trim(0);
  QFile statm("/proc/self/statm");
  statm.open(QIODevice::ReadOnly);
  return statm.readAll().split(' ')[1].toDouble();
}

/// Walls of one category in a grid `columns` wide, from a point of the screen and so many units apart.
List<Ref<WallData>> WallGrid(int count, int columns, QPointF from, QSizeF step) {
  const Inject<MapView> map;
  List<Ref<WallData>> walls;
  for (int i = 0; i < count; ++i) {
    // Fills row by row: with ten columns, wall 23 lies in column 3 of row 2, both counted from 0.
    const LatLong place = map->PositionAt(from + QPointF(i % columns * step.width(), i / columns * step.height()));
    walls.push_back(MakeRef(WallData(NewGuid(), GeoPointData::From(place))));
    walls.back()->categories = PostCategoryType::Food;
  }
  return walls;
}

/// Pans over a ten-wide grid of pins that stays in view, drawing every frame.
double PanningSeconds(int pins) {
  Harness app({.realTiles = true});
  const Inject<MapView> map;
  // A hundred pins make ten rows, from 140 to 932 across and from 400 to 1930 down.
  app.http.Answer("GET /v1/Pins", Json::Write(WallGrid(pins, 10, {140, 400}, {88, 170}), JsonWriter::General).toUtf8());
  Inject<IPinsManager>()->RefreshWallPins(true);
  app.Step(10);
  return CpuSeconds(200, [&](int frame) {
    // Ten frames to one side and ten back, 6 units each, so the map strays 60 units at most and
    // ends where it began.
    map->Carry(app.Centre(), app.Centre() + QPointF(frame / 10 % 2 ? -6 : 6, 0));
    Engine::Current().Tick(Driver::FRAME);  // not `Step`, whose walk over all items the app does not make
    app.Grab();
  });
}

TEST(Measure, json_ratio) {
  DevServer server;
  const QJsonArray sample =
      server.Call(Town::MAYA, "GET /v1/Walls/" + Town::WallId("Corner Cup") + "/Posts")["data"].toArray();
  QJsonArray posts;
  for (int i = 0; i < 1000; ++i) posts << sample[i % sample.size()];
  const QByteArray page = QJsonDocument(QJsonObject{{"data", posts}}).toJson(QJsonDocument::Compact);
  // Both sides take the same bytes, so the quotient says how many bare parses one typed reading
  // costs, largely independent of the machine's speed.
  const double reading = CpuSeconds(20, [&](int) { ASSERT_EQ(Json::Read<PostRootData>(page)->data.Count(), 1000); });
  const double parsing =
      CpuSeconds(20, [&](int) { ASSERT_FALSE(nlohmann::json::parse(page.begin(), page.end()).empty()); });
  Report("json_ratio", reading / parsing);
}

TEST(Measure, scroll_ratio) { Report("scroll_ratio", ScrollRatio(PostListPopup::EXTRA_CARDS)); }

TEST(Measure, scroll_ratio_none_beyond) { Report("scroll_ratio_none_beyond", ScrollRatio(0)); }

TEST(Measure, scroll_growth) { Report("scroll_growth", ScrollGrowth()); }

TEST(Measure, pins_ratio) {
  const double crowded = PanningSeconds(100);
  Report("pins_ratio", crowded / PanningSeconds(0));
}

TEST(Measure, pins_memory_mb) {
  Harness app;
  // As many as the area of the view holds, all over it.
  const auto answer = [&](int pins) {
    // 25 columns by 40 rows make the 1000 places, and the half step puts each pin in the middle of
    // its own.
    const QSizeF step(Screen::Width() / 25, Screen::Height() / 40);
    const QPointF from(step.width() / 2, step.height() / 2);
    app.http.Answer("GET /v1/Pins", Json::Write(WallGrid(pins, 25, from, step), JsonWriter::General).toUtf8());
    Inject<IPinsManager>()->RefreshWallPins(true);
    app.Step(2);
    app.Grab();
    return ResidentPages();
  };
  // An empty answer takes the same path first, so what any refresh and drawing load is in the
  // baseline. A difference of 2560 pages of 4096 bytes would be 10 MB.
  const double none = answer(0);
  Report("pins_memory_mb", (answer(1000) - none) * getpagesize() / (1 << 20));
}

TEST(Measure, memory_growth) {
  Harness app({.user = Town::MAYA});
  const QString wall = Town::WallId("Corner Cup");
  double early = 0;
  for (int round = 1; round <= 200; ++round) {
    Inject<WallPostsRequestSystem>()->RequestWallData(wall);
    app.Settle();
    app.Grab();
    app.Back();  // to the place's page
    ASSERT_EQ(app.Top(), "Location/V3LocationPopup");
    app.Back();
    app.Open(WallPanelArgs{.wallId = wall});

    app.Grab();
    app.Back();
    ASSERT_EQ(app.Top(), "V3HomePanel");
    // Otherwise the harness's own record of requests would grow with the rounds and count as
    // growth of the app.
    app.http.ForgetSent();
    // The first rounds fill what is loaded once and kept; measured from here, memory that holds
    // level gives a value near 1.
    if (round == 20) early = ResidentPages();
  }
  Report("memory_growth", ResidentPages() / early);
}

}  // namespace
