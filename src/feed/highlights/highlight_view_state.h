#pragma once

/// How much of the screen the highlight pager takes. Templates read the numbers.
enum class HighlightViewState { Minimized = -1, Collapsed = 0, Expanded = 1 };
