#pragma once

#include <QStringView>

/// Whether some letter of the text carries more marks than any script stacks on one letter. Qt draws such marks
/// above and below the line, however far they reach.
bool HasPiledUpMarks(QStringView text);
