#pragma once

#include "core/data/user_data.h"

/// What the tooltip needs of the signed-in user's profile.
class ICalloutSource {
 public:
  virtual ~ICalloutSource() = default;

  /// In the order received; empty until the profile has loaded.
  virtual List<Ref<CalloutItem>> Callouts() const = 0;
  /// Whether a tooltip was shown in this run.
  virtual bool IsToolTipShown() const = 0;
  virtual void DisableToolTips() = 0;
};
