#pragma once

#include <QDateTime>
#include <QString>
#include <concepts>
#include <initializer_list>
#include <type_traits>

// Text for people and servers. All of it is en-US, whatever the device's locale.

/// A value as text: a real in its shortest exact form, a flag as "True" or "False", an enumeration as its number.
inline QString ToText(QString text) { return text; }
inline QString ToText(const char* text) { return QString::fromUtf8(text); }
QString ToText(double number);
QString ToText(float number);
template <class T>
  requires std::integral<T> || std::is_enum_v<T>
QString ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return QString::number(static_cast<qint64>(value));
  }
}
template <class T>
  requires requires(const T& value) { value.ToString(); }
QString ToText(const T& value) {
  return value.ToString();
}

QString FormatTexts(const QString& pattern, std::initializer_list<QString> texts);

/// `Format("{0} of {1:00}", a, b)`. What follows a colon is a `FormatNumber` pattern. Arguments are never searched for
/// placeholders themselves.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
  return FormatTexts(pattern, {ToText(arguments)...});
}

/// By a pattern such as "0", "00", "0.0", "0.##" or "#,##0": a 0 is a digit always shown, a # one shown if needed.
QString FormatNumber(double number, const QString& pattern);

/// By a pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h (12 hours), mm m, ss s, tt (AM or PM) and zzz (the
/// offset from UTC). The date is not converted to another zone; an invalid one gives empty text.
QString FormatDate(const QDateTime& date, const QString& pattern);

/// An ISO 8601 or "MM/dd/yyyy HH:mm:ss" text as a UTC date; one without a zone is taken as UTC. Invalid if unreadable.
QDateTime ParseDate(const QString& text);

/// Empty or nothing but white space.
bool IsBlank(QStringView text);

/// Encodes all but the unreserved characters of RFC 3986, for typed text that goes into a URL.
QString PercentEncode(const QString& text);
QString PercentDecode(const QString& text);

/// The identifier that means "none".
inline const QString EMPTY_GUID = QStringLiteral("00000000-0000-0000-0000-000000000000");
/// 36 characters, in lower case.
QString NewGuid();
bool IsGuid(const QString& text);
