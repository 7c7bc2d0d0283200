#pragma once

namespace Constants {

/// The fewest letters of a first or last name.
inline constexpr int MIN_NAME_LENGTH = 2;

}  // namespace Constants
