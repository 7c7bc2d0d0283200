#pragma once

class IDataSource;

/// Where a list stands, as distances from its start.
struct ListExtent {
  double leadingEdge = 0;
  double viewLength = 0;
  double contentLength = 0;
  bool showsLastItem = false;
};

/// Tells a data source, once each time, that its list has reached an end or was pulled beyond it.
class ListEdges {
 public:
  /// Lets the next movement at an end count as an arrival.
  void Rearm() { canCallReachedScrollStart = canCallReachedScrollEnd = true; }
  /// Does nothing unless the list has moved since the last call.
  void Check(const ListExtent& extent, double pullThreshold, double pushThreshold, IDataSource& source);

 private:
  double lastPosition = 0;
  bool pullToRefresh = false;
  bool pushToClose = false;
  bool canCallReachedScrollStart = true;
  bool canCallReachedScrollEnd = true;
};
