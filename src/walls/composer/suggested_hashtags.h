#pragma once

#include "core/data/category_data.h"
#include "engine/widgets/button.h"
#include "walls/composer/mentions_filter.h"

/// The composer's row of chips that each add one of the category's hashtags to the text.
class SuggestedHashtags : public Component {
  Q_OBJECT
  FIELD(CreatePostTextFilters*, inputFieldFilter)
  FIELD(QQmlComponent*, hashtagTemplate)
  FIELD(QQuickItem*, suggestedHashtagContent)

 public:
  void ShowSuggestedHashtags(const PostCategoryData& data);

 private:
  void OnSelectClickableHashtag(Button* chip, const QString& colorHtml);
};
