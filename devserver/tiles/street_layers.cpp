/*
 * Draws the roads as strokes along the lines of the town grid. Each rank picks its grid lines,
 * Stretches cuts them where they meet water, and the pieces are stroked twice: a wider edge first,
 * then the surface on top. Edges of a whole rank go down before its surfaces, so that crossings
 * stay open. DrawSideStreets has to run before DrawThroughRoads, because it also lays the edges of
 * the avenues.
 */
#include <algorithm>

#include "tiles/city_plan.h"
#include "tiles/map_colours.h"
#include "tiles/map_layers.h"
#include "tiles/terrain.h"
#include "tiles/tile_canvas.h"
#include "tiles/world.h"

namespace {

/// One rank of road: it takes every `spacing`th grid line from `firstZoom` on.
struct RoadRank {
  int spacing;
  int firstZoom;
  // In plan units, so it grows with the zoom; `leastPixels` is the floor in pixels for zooms where
  // that would be too thin.
  double width;
  double leastPixels;
  QRgb colour;
  QRgb edge;
};

constexpr RoadRank SIDE_STREETS{1, 14, 24, 3, STREET, STREET_EDGE};
constexpr RoadRank AVENUES{QUARTER, 12, 34, 2.5, STREET, STREET_EDGE};
constexpr RoadRank MAIN_ROADS{DISTRICT, 11, 38, 3, MAIN_ROAD, MAIN_ROAD_EDGE};
constexpr RoadRank HIGHWAYS{HIGHWAY_SPACING, 10, 38, 3.5, MAIN_ROAD, MAIN_ROAD_EDGE};

/// The dry stretches of one grid line, from crossing `first` to crossing `last`. Roads bridge rivers, but never run
/// down them.
QList<QPolygonF> Stretches(const TileCanvas& tile, int line, bool runsEast, int first, int last) {
  const int stride = tile.Zoom() >= 13 ? 1 : 2;
  // Points between two crossings let the line follow the bends of the grid. Zoom 17 has scale 1
  // and gets 10 steps; zoom 14 gets 1.
  const int steps = std::clamp(static_cast<int>(10 * tile.Scale()), 1, 24);
  const auto at = [=](double along) { return GridToPlan(runsEast ? QPointF(along, line) : QPointF(line, along)); };
  const auto isDry = [&](int along) {
    const bool followsRiver = runsEast && tile.Zoom() >= 13 && DistanceToRiver(at(along)) < 0;
    // Bays under 12 pixels wide are ignored, so that far zooms do not break roads at inlets too
    // small to see.
    return !followsRiver && DistanceToSea(at(along), 12 / tile.Scale()) > 0;
  };
  QList<QPolygonF> stretches(1);
  // Starts on a multiple of the stride, so that neighbouring tiles test the same crossings and cut
  // a road at the same places: -3 with stride 2 becomes -4.
  first -= Modulo(first, stride);
  for (bool wasDry = isDry(first); first <= last; first += stride) {
    const bool endsDry = isDry(first + stride);
    // A piece is kept only when both its ends are dry. A wet end closes the current stretch, and
    // the list may end with an empty one.
    if (wasDry && endsDry) {
      if (stretches.last().isEmpty()) stretches.last() << at(first);
      for (int i = 1; i <= steps; ++i) stretches.last() << at(first + double(i) * stride / steps);
    } else if (!stretches.last().isEmpty()) {
      stretches.emplace_back();
    }
    wasDry = endsDry;
  }
  return stretches;
}

QList<QPolygonF> Roads(const TileCanvas& tile, const RoadRank& rank) {
  QList<QPolygonF> roads;
  if (tile.Zoom() < rank.firstZoom) return roads;
  // The margin takes in roads whose middle lies outside the tile but whose stroke still reaches
  // into it.
  const QRect blocks = BlocksNear(tile.Area(4 + rank.width * tile.Scale()));
  for (int y = blocks.top(); y <= blocks.bottom() + 1; ++y) {
    if (y % rank.spacing == 0) roads << Stretches(tile, y, true, blocks.left(), blocks.right());
  }
  for (int x = blocks.left(); x <= blocks.right() + 1; ++x) {
    if (x % rank.spacing == 0) roads << Stretches(tile, x, false, blocks.top(), blocks.bottom());
  }
  return roads;
}

double Width(const TileCanvas& tile, const RoadRank& rank) {
  // The minimum gains 0.8 pixels per zoom level, for five levels at most. Side streets get 3
  // pixels at zoom 14 and 5.4 as the minimum at zoom 17, where their true 24 wins.
  return std::max(rank.width * tile.Scale(), rank.leastPixels + 0.8 * std::min(tile.Zoom() - rank.firstZoom, 5));
}

void StrokeEdges(TileCanvas& tile, const RoadRank& rank) {
  const double edges = tile.Zoom() >= 16 ? 3.5 : 1.5;
  for (const QPolygonF& road : Roads(tile, rank)) tile.Stroke(road, rank.edge, Width(tile, rank) + edges);
}

void StrokeSurfaces(TileCanvas& tile, const RoadRank& rank) {
  for (const QPolygonF& road : Roads(tile, rank)) tile.Stroke(road, rank.colour, Width(tile, rank));
}

}  // namespace

void DrawSideStreets(TileCanvas& tile) {
  // The avenues' edges go underneath, so that side streets open into them.
  StrokeEdges(tile, SIDE_STREETS);
  StrokeEdges(tile, AVENUES);
  StrokeSurfaces(tile, SIDE_STREETS);
}

void DrawThroughRoads(TileCanvas& tile) {
  StrokeSurfaces(tile, AVENUES);
  // Just one of the two ranks is drawn: highways stand in below zoom 11, and below 10 they yield
  // no roads either.
  const RoadRank& largest = tile.Zoom() >= MAIN_ROADS.firstZoom ? MAIN_ROADS : HIGHWAYS;
  StrokeEdges(tile, largest);
  StrokeSurfaces(tile, largest);
}
