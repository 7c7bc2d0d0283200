#pragma once

#include <QString>

#include "core/data/post_category.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// How one post category looks.
struct PostCategoryData {
  QString icon;
  /// Names the category's picture in the content.
  QString iconTexture;
  PostCategoryType category = PostCategoryType::NotSet;
  List<QString> featuredHashtags;
  QString color1;
  QString color2;
  QString gradient1;
  QString gradient2;
  QString newGradient1;
  QString newGradient2;
  bool isHidden = false;

  RECORD(PostCategoryData, icon, iconTexture, category, featuredHashtags, color1, color2, gradient1, gradient2,
         newGradient1, newGradient2, isHidden)
};

/// The table of post categories that comes with the content.
struct PostCategoryRootData {
  List<Ref<PostCategoryData>> data;

  RECORD(PostCategoryRootData, data)
};
