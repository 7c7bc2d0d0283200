#pragma once

/// Texts that leave the app in shares and invitations.
namespace ConstantTexts {

/// Takes the link.
inline constexpr char TEXT_GET_STARTED_FORMAT[] = "To get started in TIRVO: {0}";

}  // namespace ConstantTexts
