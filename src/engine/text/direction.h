#pragma once

#include <QStringView>

/// Whether a plain text holds an Arabic, Persian or Hebrew letter. Qt shapes and orders such text itself.
bool HasRightToLeftLetter(QStringView text);
