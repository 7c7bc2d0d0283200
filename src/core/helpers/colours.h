#pragma once

#include <QColor>

namespace Constants {

/// The brand's blue, for what has no colour of its own.
inline constexpr QColor TIRVO_DEFAULT_COLOR(0, 148, 218);

}  // namespace Constants
