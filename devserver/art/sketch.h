#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

/// A picture being drawn. Its shorter side is 100 long, and its chances follow from its seed.
class Sketch {
 public:
  Sketch(QSize pixels, quint32 seed, QImage::Format format = QImage::Format_RGB32);

  double Between(double low, double high);
  QColor OneOf(std::initializer_list<QRgb> colours);

  void Backdrop(const QBrush& brush);
  void Box(const QRectF& box, const QBrush& brush, double radius = 0);
  void Disc(QPointF centre, double radius, const QBrush& brush);
  void Oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush);
  void Ring(QPointF centre, double radius, const QColor& colour, double thickness);
  void Shape(const QPolygonF& corners, const QBrush& brush);
  void Shape(std::initializer_list<QPointF> corners, const QBrush& brush) { Shape(QPolygonF(QList(corners)), brush); }
  void Line(QPointF from, QPointF to, const QColor& colour, double thickness);
  void Curve(QPointF from, QPointF control, QPointF to, const QColor& colour, double thickness);

  /// A light that fades out towards `radius`.
  void Glow(QPointF centre, double radius, const QColor& colour);

  /// Runs `draw` with the origin moved to `origin`, lengths multiplied by `scale` and directions turned.
  template <typename Drawing>
  void At(QPointF origin, double scale, double degrees, Drawing draw) {
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.rotate(degrees);
    draw();
    painter.restore();
  }

  /// Confines the drawing to a shape until the enclosing `At` ends.
  void ClipTo(const QPolygonF& shape);

  QImage Finish();

  const double width;
  const double height;

  /// Where an animation is in its loop, from 0 to 1.
  double time = 0;

 private:
  QImage image;
  QPainter painter;
  QRandomGenerator chance;
};

/// Evenly spaced colours from `top` down to `bottom`.
QLinearGradient Fade(double top, double bottom, std::initializer_list<QColor> colours);

QColor Mix(const QColor& from, const QColor& to, double share);
QColor Sheer(QColor colour, double opacity);

/// The point `radius` away from the origin, `turns` of a circle clockwise from the right.
QPointF Polar(double radius, double turns);
