#pragma once

/// What the feed pager, its pages and its source of posts say to each other.
namespace FeedEvents {
// From the pager to its source, which answers each request with `ON_RECEIVE_FEED_VIEW_DATA`.
inline constexpr char REQUEST_NEWER[] = "RequestNew";
inline constexpr char REQUEST_MORE[] = "RequestMore";
inline constexpr char ON_MINIMIZE[] = "OnMinimize";
inline constexpr char ON_MAXIMIZE[] = "OnMaximize";
/// From a page: the user wants to leave. From the pager: it has closed and takes no more deliveries.
inline constexpr char EXIT_FEED_VIEW[] = "ExitFeedView";
/// Asks a source that is a screen to close.
inline constexpr char ON_CLOSE[] = "OnClose";
/// Carries a `FeedViewEventArgs` with the source's whole list.
inline constexpr char ON_RECEIVE_FEED_VIEW_DATA[] = "OnReceiveData";
}  // namespace FeedEvents
