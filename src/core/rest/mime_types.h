#pragma once

/// The types of the content that requests upload.
namespace Constants {

inline constexpr char MIME_TYPE_IMAGE_JPEG[] = "image/jpeg";

}  // namespace Constants
