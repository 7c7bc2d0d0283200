/*
 * Builds one chip per featured hashtag of a category, and on a click passes the chip's text to the
 * input filter, which appends it as a token.
 */
#include "walls/composer/suggested_hashtags.h"

#include "core/helpers/graphics_helper.h"
#include "core/screens/ui_system.h"

constexpr int MAX_HASHTAG_BINDS = 10;

void SuggestedHashtags::ShowSuggestedHashtags(const PostCategoryData& data) {
  SetActive(data.category != PostCategoryType::None);
  if (data.category == PostCategoryType::None) return;

  // Chips of the previous category go first, which also brings back hashtags hidden by a click.
  Objects::RemoveChildren(suggestedHashtagContent);
  for (const QString& hashtag : data.featuredHashtags) {
    auto* chip = Objects::Instantiate<Button>(hashtagTemplate, suggestedHashtagContent);
    chip->SetText(hashtag);
    chip->SetTextColor(GraphicsHelper::ColorFromHTML(data.color1));
    // The colour is copied into the handler, since `data` may be gone by the time of a click.
    chip->onClick.Subscribe(this, [this, chip, color = data.color1] { OnSelectClickableHashtag(chip, color); });
  }
}

void SuggestedHashtags::OnSelectClickableHashtag(Button* chip, const QString& colorHtml) {
  // With 9 hashtag tokens a tenth is still added; with 10 the click only warns.
  if (inputFieldFilter->GetBindedHashtagCount() >= MAX_HASHTAG_BINDS) {
    return Inject<IUISystem>()->ShowWarning("You can only add a maximum of 10 hashtags");
  }
  inputFieldFilter->AddHashtagOnEnd(chip->Text(), colorHtml);
  // Hidden once used, so the same chip cannot add its hashtag twice.
  chip->SetActive(false);
}

QML_TYPE(SuggestedHashtags)
#include "moc_suggested_hashtags.cpp"
