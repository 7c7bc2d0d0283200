#pragma once

#include "engine/base/list.h"
#include "engine/text/named_enum.h"

/// One category, or a set of them as bit flags. `None` is the category of general posts.
NAMED_ENUM(PostCategoryType, int, NotSet = 0, None = 1, Bucketlist = 2, Food = 4, Happenings = 8, Fun = 16, Deal = 32,
           View = 64, Community = 128)

constexpr PostCategoryType operator|(PostCategoryType a, PostCategoryType b) {
  return static_cast<PostCategoryType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr PostCategoryType operator&(PostCategoryType a, PostCategoryType b) {
  return static_cast<PostCategoryType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(PostCategoryType mask, PostCategoryType flag) { return (mask & flag) == flag; }

namespace EnumExtensions {

/// The single categories in `mask`, largest first. Bits that name no category are ignored.
List<PostCategoryType> GetFlags(PostCategoryType mask);

constexpr PostCategoryType GetAllValuesExceptNone() {
  using enum PostCategoryType;
  return Bucketlist | Food | Happenings | Fun | Deal | View | Community;
}

}  // namespace EnumExtensions
