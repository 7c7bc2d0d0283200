#pragma once

#include <QString>

/// The longest text that the app takes from outside, in UTF-16 units. Laying out a text of a million characters held
/// the main thread for minutes, so each is cut where it comes in, before anything else touches it. The server keeps
/// posts of up to 20,000 units, and sends nothing else that is meant to be longer.
inline constexpr qsizetype LONGEST_TEXT = 20'000;

/// The text cut to that length, never between the halves of a surrogate pair.
QString Bounded(QString text);
/// The same for UTF-8, of which only as much is decoded as the bound can keep.
QString BoundedUtf8(const QByteArray& utf8);
