/*
 * Turns numbers, dates, identifiers and URL parts into text and back without regard to the
 * device's locale. FormatTexts fills placeholders with arguments that are already text, and hands
 * those with a number pattern to FormatNumber. FormatDate cuts its pattern into runs of equal
 * characters and lets DatePart translate each, while ParseDate rewrites its input as ISO 8601
 * before Qt reads it.
 */
#include "engine/text/format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

QLocale English() { return {QLocale::English, QLocale::UnitedStates}; }

QString Padded(int number, qsizetype width) { return QString::number(number).rightJustified(width, '0'); }

// A template, so that a float is shortened as a float: 0.1f gives 0.1, not the longer digits of
// its double.
template <class Real>
QString Shortest(Real number) {
  // Without an exponent the largest double takes 309 digits and the tiniest some 330 characters,
  // so the buffer holds them all.
  std::array<char, 400> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
  return QString::fromLatin1(digits.data(), end - digits.data());
}

QString UtcOffset(const QDateTime& date) {
  // The sign is set apart, or both parts would carry it: -19800 seconds are 330 minutes, shown as
  // -05:30.
  const int minutes = std::abs(date.offsetFromUtc()) / 60;
  return (date.offsetFromUtc() < 0 ? "-" : "+") + Padded(minutes / 60, 2) + ":" + Padded(minutes % 60, 2);
}

/// One run of equal characters of a date pattern.
QString DatePart(const QDateTime& value, const QString& run) {
  const QTime time = value.time();
  switch (run[0].unicode()) {
    case 'y':
    case 'M':
    case 'd': return English().toString(value.date(), run);
    case 'H': return Padded(time.hour(), run.size());
    // Hour 0 gives 12, hour 12 stays 12 and hour 13 gives 1.
    case 'h': return Padded((time.hour() + 11) % 12 + 1, run.size());
    case 'm': return Padded(time.minute(), run.size());
    case 's': return Padded(time.second(), run.size());
    case 't': return time.hour() < 12 ? "AM" : "PM";
    case 'z': return UtcOffset(value);
    default: return run;
  }
}

}  // namespace

QString ToText(double number) { return Shortest(number); }

QString ToText(float number) { return Shortest(number); }

QString FormatTexts(const QString& pattern, std::initializer_list<QString> texts) {
  static const QRegularExpression placeholder(R"(\{([0-9])(?::([0#,.]+))?\})");
  QString result = "";
  qsizetype copied = 0;
  for (const auto& match : placeholder.globalMatch(pattern)) {
    const std::size_t index = match.capturedView(1).toUInt();
    // Leaves copied where it is, so a placeholder without an argument stays in the result as
    // written.
    if (index >= texts.size()) continue;
    const QString& text = std::data(texts)[index];
    result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
    result += match.hasCaptured(2) ? FormatNumber(text.toDouble(), match.captured(2)) : text;
    copied = match.capturedEnd();
  }
  return result + pattern.sliced(copied);
}

// For 1234.5 and "#,##0.##" the digits are first 1,234.50; the fraction then loses zeros down to
// the number of 0s in its pattern, here none, which leaves 1,234.5.
QString FormatNumber(double number, const QString& pattern) {
  const QString wholePattern = pattern.section('.', 0, 0);
  const QString fractionPattern = pattern.section('.', 1);
  const int decimals = static_cast<int>(fractionPattern.size());
  const double scale = std::pow(10.0, decimals);
  const double magnitude = std::round(std::abs(number) * scale) / scale;
  const QString digits = (wholePattern.contains(',') ? English() : QLocale::c()).toString(magnitude, 'f', decimals);

  QString fraction = digits.section('.', 1);
  while (fraction.size() > fractionPattern.count('0') && fraction.endsWith('0')) fraction.chop(1);
  // The sign depends on the rounded value, so -0.004 by "0.00" is 0.00 without a minus.
  return (number < 0 && magnitude > 0 ? "-" : "") +
         digits.section('.', 0, 0).rightJustified(wholePattern.count('0'), '0') +
         (fraction.isEmpty() ? "" : "." + fraction);
}

QString FormatDate(const QDateTime& date, const QString& pattern) {
  static const QRegularExpression run(R"((.)\1*)");
  QString result = "";
  if (!date.isValid()) return result;
  for (const auto& match : run.globalMatch(pattern)) result += DatePart(date, match.captured());
  return result;
}

QDateTime ParseDate(const QString& text) {
  static const QRegularExpression american(R"(^(\d\d)/(\d\d)/(\d{4}))");
  // Looks for an offset only after a time, or the "-14" that ends 2024-03-14 would pass for one.
  static const QRegularExpression zone(R"(:\d\d.*(Z|[+-]\d\d(:?\d\d)?)$)");
  QString iso = text.trimmed().replace(american, R"(\3-\1-\2)");
  if (!iso.contains(':')) iso += "T00:00";
  if (!iso.contains(zone)) iso += 'Z';
  return QDateTime::fromString(iso, Qt::ISODateWithMs).toUTC();
}

bool IsBlank(QStringView text) { return text.trimmed().isEmpty(); }

QString PercentEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString PercentDecode(const QString& text) {
  // A percent sign without two hex digits stands for itself: "50%" becomes "50%25" and decodes to
  // "50%".
  static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
  return QUrl::fromPercentEncoding(QString(text).replace(strayPercent, "%25").toUtf8());
}

QString NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool IsGuid(const QString& text) {
  // QUuid also reads other spellings, such as one in braces; comparing with its own output admits
  // just the plain form, in either case.
  return QUuid::fromString(text).toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) == 0;
}
