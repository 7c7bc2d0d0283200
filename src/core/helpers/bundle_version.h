#pragma once

/// The version of this build, as the about screen and the menu show it.
namespace CurrentBundleVersion {
inline constexpr char version[] = "3.5.2.138";
}  // namespace CurrentBundleVersion
