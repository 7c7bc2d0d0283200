#pragma once

// Each makes its own engine, and measures both sides of its ratio once.

/// The CPU time of a frame that scrolls 10,000 cards, over that of Qt's `ListView`, both keeping about `extraCards`
/// cards ready beyond each edge of the view.
double ScrollRatio(int extraCards);
/// The same time over that for 100 cards, both keeping as many cards ready as a wall.
double ScrollGrowth();
