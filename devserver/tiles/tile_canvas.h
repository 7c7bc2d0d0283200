#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

/// One tile being drawn: takes shapes in plan units and widths in pixels.
class TileCanvas {
 public:
  TileCanvas(int zoom, int x, int y, QRgb ground);

  int Zoom() const { return zoom; }

  /// Pixels per plan unit.
  double Scale() const { return scale; }

  /// The part of the plan that the tile shows, widened by `margin` pixels.
  QRectF Area(double margin) const;

  void Fill(const QPolygonF& shape, QRgb colour, QRgb edge, double edgeWidth);
  void Stroke(const QPolygonF& line, QRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap);
  void Disc(QPointF centre, double radius, QRgb colour);

  /// Where a field is below `level`, the ground has `colour`.
  struct Band {
    double level;
    QRgb colour;
  };

  /// Fills the bands of a field, in order.
  void FillBelow(const std::function<double(QPointF)>& field, std::initializer_list<Band> bands);

  /// How a name is written.
  struct TextStyle {
    int size;
    QRgb colour;
    QFont::Weight weight = QFont::Medium;
    double spacing = 0;
    bool isItalic = false;
  };

  void Write(const QString& text, QPointF centre, const TextStyle& style, double degrees = 0);

  QImage Finish();

 private:
  QPolygonF ToPixels(QPolygonF shape) const;

  int zoom;
  double scale;
  QPointF corner;
  QImage image;
  QPainter painter;
};
