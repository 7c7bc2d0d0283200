#pragma once

#include <optional>

#include "ui/list/card_deck.h"
#include "ui/list/page_notices.h"

struct PointerEvent;

/// A scroll to one item.
struct Flight {
  int target = 0;
  bool callEvent = true;
  double offset = 0;
  /// Units per frame.
  double speed = 0;
  bool forceCallWillFocus = false;
};

/// Moves a list by program, a step in each frame, and turns the pages of a paged one.
class ListNavigator {
 public:
  ListNavigator(RecyclableScrollRect& list, CellWindow& window)
      : list(list), window(window), pages(window), deck(list, window) {}

  void Bind(IPageSource* pageSource) { pages.Bind(pageSource); }
  int CurrentPage() const { return currentPage; }
  bool IsAnimating() const { return flight || normalisedTarget; }

  /// Forgets what refers to items that are gone.
  void OnDataChanged(bool reset);
  void AnnounceFirstPage() const;
  void OnCellsShown(const List<int>& indices);

  void ScrollToCell(Flight request, bool instant, double maxSpeedMultiplier);
  void ScrollToNormalised(double target);
  void Step();

  void BeginDrag();
  void DragCard(QPointF delta) const { deck.DragTopCard(delta); }
  void EndDrag();
  void TurnByWheel(double pagesForward);

 private:
  void Jump(const Flight& request);
  void PrepareToTurn(const Flight& request);
  double SpeedFor(int target, bool instant, double maxSpeedMultiplier) const;
  /// Where a flight ends; unknown until its target has been measured.
  std::optional<double> Destination(const Flight& request) const;
  void MoveTo(double position);
  void StepFlight();
  void StepNormalised();
  void Arrive();
  void StopAnimating();
  void ReportArrival(int index);

  bool IsNextPage(int page) const;
  int NeighbourPage(bool forwards) const;
  int CalculateDraggingNextPage(double startingPosition) const;
  int CalculateCardsDraggingNextPage() const;
  void TurnTo(int page);

  RecyclableScrollRect& list;
  CellWindow& window;
  PageNotices pages;
  CardDeck deck;
  int currentPage = 0;
  int queuedScrollToCell = -1;
  std::optional<Flight> flight;
  std::optional<double> normalisedTarget;
  /// Set while a paged drag runs.
  std::optional<double> dragStartingPosition;
  double wheelTurn = 0;
};
