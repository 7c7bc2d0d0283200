/*
 * Splits a category mask into its flags, testing bits from `Community` down to 1.
 */
#include "core/data/post_category.h"

List<PostCategoryType> EnumExtensions::GetFlags(PostCategoryType mask) {
  List<PostCategoryType> flags;
  // A mask of 20 gives `Fun`, then `Food`.
  for (int bit = static_cast<int>(PostCategoryType::Community); bit > 0; bit >>= 1) {
    const auto flag = static_cast<PostCategoryType>(bit);
    if (HasFlag(mask, flag)) flags.push_back(flag);
  }
  return flags;
}
