#pragma once

// Each makes its own engine, and measures both sides of its ratio once.

/// The CPU time of a frame that scrolls 10,000 cards, over that of Qt's `ListView`.
double ScrollRatio();
/// The same time over that for 100 cards.
double ScrollGrowth();
