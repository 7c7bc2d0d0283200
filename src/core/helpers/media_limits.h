#pragma once

/// The largest media that the app sends, in bytes.
namespace Constants {

inline constexpr int VIDEO_SIZE_LIMIT = 100'000'000;
/// A photo over this is shrunk before it is shown or uploaded.
inline constexpr int TEXTURE_SIZE_LIMIT = 4'000'000;

}  // namespace Constants
