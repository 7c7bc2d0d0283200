#pragma once

/// Makes a character that the app's fonts lack come from the colour emoji font before any other. Call it before the
/// first text is drawn: Qt keeps the fallbacks that it has looked up once.
void PreferColourEmoji();
