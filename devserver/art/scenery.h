#pragma once

#include "art/sketch.h"

/// The colours of one time of day.
struct Light {
  QColor zenith;
  QColor sky;
  QColor horizon;
  QColor sun;
  QColor shade;
  bool isDark = false;
};

/// "day", "dawn", "sunset", "dusk" or "night"; anything else is day.
Light LightNamed(const QString& name);

// The pieces that outdoor scenes are made of.

/// Paints the sky with its clouds or stars, and returns where the sun or moon stands.
QPointF DrawSky(Sketch& sketch, const Light& light, double horizon);

void DrawSea(Sketch& sketch, const Light& light, double horizon, double sunX);
void DrawRidge(Sketch& sketch, double level, double rise, const QColor& top, const QColor& bottom);
void DrawTowers(Sketch& sketch, const Light& light, double ground, double tallest);
void DrawTree(Sketch& sketch, QPointF foot, double size, const QColor& leaves);
void DrawSailboat(Sketch& sketch, QPointF waterline, double size, const Light& light);
void DrawLighthouse(Sketch& sketch, QPointF foot, double size);
void DrawBirds(Sketch& sketch, QPointF centre, const QColor& colour);
