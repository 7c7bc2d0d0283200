/*
 * Shows plain text or markup in a QML text item and takes its implicit size from it. `SetText` and
 * `SetMarkup` meet in `Show`, which leads to `Restyle` and then `Measure`; a new size needs only
 * `Measure`. `rich` holds a value exactly while markup is shown.
 */
#include "engine/widgets/label.h"

#include "engine/text/direction.h"

namespace {

/// Right-to-left scripts run wider than the designs allow for, so their font may shrink by this much.
constexpr int RIGHT_TO_LEFT_SHRINK = 15;

// Values of the enumerations of QML's Text.
constexpr int PLAIN_TEXT = 0;
constexpr int RICH_TEXT = 1;
constexpr int STYLED_TEXT = 4;
constexpr int NO_WRAP = 0;
constexpr int WRAP = 4;
constexpr int FIXED_SIZE = 0;
constexpr int FIT = 3;

}  // namespace

Label::Label() : view(MakeView(this, LABEL_VIEW)) {}

void Label::SetText(const QString& value) {
  // The same text after markup still goes on, since its formatting has to go.
  if (!rich && value == text) return;
  rich.reset();
  Show(value);
}

void Label::SetMarkup(const QString& value) {
  if (rich && value == markup) return;
  markup = value;
  rich.emplace(value);
  Show(rich->PlainText());
}

int Label::LineCount() const { return text.isEmpty() ? 0 : view->property("lineCount").toInt(); }

bool Label::IsTruncated() const { return view->property("truncated").toBool(); }

void Label::Show(const QString& plain) {
  text = plain;
  // Found before `Restyle`, which picks the alignment and the smallest font by it.
  rightToLeft = HasRightToLeftLetter(text);
  NotePiledUpMarks(text);
  // Ordinary text keeps what reaches a little past its lines, and costs the renderer no clip.
  setClip(ClipsMarks());
  Restyle();
  Q_EMIT textChanged();
}

void Label::Restyle() {
  if (!isComponentComplete()) return;
  Style(view, RichText::Links::Omit);
  // Rounded up, as a width short by a fraction could wrap the last word.
  setImplicitWidth(std::ceil(view->implicitWidth()) + leftPadding + rightPadding);
  Measure();
}

void Label::Style(QQuickItem* item, RichText::Links links) const {
  const QFont shown = ShownFont();
  // Right-to-left text ignores `minimumSize`: a font of 20 pixels may shrink to 5, one of 12 to 1.
  // The fit applies only with a line limit.
  const int smallest = rightToLeft ? std::max(shown.pixelSize() - RIGHT_TO_LEFT_SHRINK, 1) : minimumSize * fontScale;
  const int format = !rich ? PLAIN_TEXT : rich->ChangesMetrics() ? RICH_TEXT : STYLED_TEXT;
  // The last text must never be read in the new format: a plain one may look like HTML.
  if (item->property("textFormat").toInt() != format) item->setProperty("text", QString());
  item->setProperty("textFormat", format);
  item->setProperty("font", shown);
  item->setProperty("color", color);
  item->setProperty("lineHeight", lineHeight);
  item->setProperty("horizontalAlignment", AlignmentFor(rightToLeft));
  item->setProperty("wrapMode", maxLines == 1 ? NO_WRAP : WRAP);
  item->setProperty("maximumLineCount", maxLines > 0 ? maxLines : INT_MAX);
  item->setProperty("minimumPixelSize", smallest);
  item->setProperty("fontSizeMode", smallest > 0 && maxLines > 0 ? FIT : FIXED_SIZE);
  item->setProperty("text", rich ? rich->ToHtml(shown.pixelSize(), links) : text);
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  TextControl::geometryChange(now, before);
  if (isComponentComplete() && now.size() != before.size()) Measure();
}

void Label::Measure() {
  const double room = width() - leftPadding - rightPadding;
  // Until a layout gives the label a width, the text takes its natural one. The width is set first
  // because the height depends on how the lines wrap.
  view->setWidth(room > 0 ? room : std::ceil(view->implicitWidth()));
  setImplicitHeight(std::ceil(view->implicitHeight()) + topPadding + bottomPadding);
  // The share of the spare height that goes above the text: 0, 0.5 or 1. A height of 100 around an
  // implicit 40 moves centred text down by 30.
  const double share = verticalAlignment == Qt::AlignVCenter ? 0.5 : verticalAlignment == Qt::AlignBottom;
  view->setPosition({leftPadding, topPadding + (height() - implicitHeight()) * share});
  Q_EMIT measured();
}

std::optional<RichText::Link> Label::LinkAt(QPointF point) const {
  // The base class's `contains` is named because the label's own calls `LinkAt` and would never
  // return.
  if (!rich || rich->links.empty() || !TextControl::contains(point)) return std::nullopt;
  if (!linkMap) linkMap = MakeView(Item(), LABEL_VIEW, {{"visible", false}});
  linkMap->setWidth(view->width());
  // Styled anew at each lookup, as nothing else keeps the twin in step; with the same width and
  // style its lines break as the view's do.
  Style(linkMap, RichText::Links::AsAnchors);
  point -= view->position();
  QString anchor;
  QMetaObject::invokeMethod(linkMap, "linkAt", Q_RETURN_ARG(QString, anchor), Q_ARG(qreal, point.x()),
                            Q_ARG(qreal, point.y()));
  if (anchor.isEmpty()) return std::nullopt;
  // The anchor's name is the link's index in `links`.
  return rich->links[anchor.toInt()];
}

void Label::OnPointerClick(const PointerEvent& event) {
  // `link` is a copy, so it outlasts an action that replaces the markup.
  const auto link = LinkAt(Rect().ToQt(event.position));
  if (!link) return;
  RunAction(action, link->id);
  onLinkClicked.Raise(link->id, link->text);
}

QML_TYPE(Label)
#include "moc_label.cpp"
