#pragma once

class TileCanvas;

// The layers of the map. Each draws whatever reaches into the tile, wherever its centre is, so tiles join without
// seams.

void DrawWoods(TileCanvas& tile);
void DrawWater(TileCanvas& tile);
void DrawParks(TileCanvas& tile);
void DrawBuildings(TileCanvas& tile);
void DrawSideStreets(TileCanvas& tile);
void DrawThroughRoads(TileCanvas& tile);
void DrawNames(TileCanvas& tile);
