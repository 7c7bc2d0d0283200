#pragma once

#include "engine/input/pointer.h"
#include "engine/text/markup.h"
#include "engine/widgets/text_control.h"

/// A text that wraps and, past its line limit, ends in an ellipsis. It takes the pointer only where it has a link; its
/// action then gets the link's id.
class Label : public TextControl, public IPressHandler {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString markup READ Markup WRITE SetMarkup NOTIFY textChanged)
  Q_PROPERTY(bool truncated READ IsTruncated NOTIFY measured)
  Q_PROPERTY(int lineCount READ LineCount NOTIFY measured)
  /// 0 for no limit.
  LOOK(int, maxLines, 0)
  /// Lets the font shrink to this size before the line limit cuts the text; 0 for a fixed size.
  LOOK(int, minimumSize, 0)
  LOOK(double, lineHeight, 1)
  LOOK(int, verticalAlignment, Qt::AlignTop)

 public:
  Label();

  /// What is shown, without tags.
  const QString& Text() const { return text; }
  /// Shows the text as it is, whatever it holds.
  void SetText(const QString& value);
  /// What `SetMarkup` was given, or the escaped text.
  QString Markup() const { return rich ? markup : EscapeMarkup(text); }
  void SetMarkup(const QString& value);

  void SetMaxLines(int count) { maxLinesWrite(count); }
  // These hold as soon as the text is set, for the label's present width.
  int LineCount() const;
  bool IsTruncated() const;
  /// The width of the text if it were not wrapped.
  double PreferredWidth() const { return implicitWidth(); }
  double PreferredHeight() const { return implicitHeight(); }
  bool IsRightToLeft() const { return rightToLeft; }

  bool contains(const QPointF& point) const override { return LinkAt(point).has_value(); }

  /// The link's id and its text.
  Event<QString, QString> onLinkClicked;

 Q_SIGNALS:
  void textChanged();
  void measured();

 protected:
  void Restyle() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Show(const QString& plain);
  void Style(QQuickItem* item, RichText::Links links) const;
  void Measure();
  std::optional<RichText::Link> LinkAt(QPointF point) const;

  QString text;
  QString markup;
  std::optional<RichText> rich;
  bool rightToLeft = false;
  QQuickItem* view;
  /// An unseen twin of the view that holds the links, which Qt would underline.
  mutable QQuickItem* linkMap = nullptr;
};
