#pragma once

#include <QDate>
#include <QString>

/// Birth dates as texts. The first day of year 1 stands for none.
namespace BirthDate {

inline constexpr char NONE[] = "01/01/0001 00:00:00";

/// Reads what the server keeps or a screen shows; anything else is none.
QDate Parse(const QString& text);
inline bool IsSet(QDate date) { return date.year() > 1; }
inline QString ToSaved(QDate date) { return date.toString(Qt::ISODate); }
inline QString ToShown(QDate date) { return date.toString("M/d/yyyy"); }

}  // namespace BirthDate
