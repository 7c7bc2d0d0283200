/*
 * Gives the pin the icon and gradient of a chosen chip, and sets it growing, pulsing and bobbing
 * when it starts.
 */
#include "walls/picker/drop_pin.h"

#include "core/helpers/graphics_helper.h"
#include "core/profile/i_user_profile.h"
#include "engine/tween/tween.h"
#include "ui/widgets/wall_post_category_toggle.h"

void DropPin::Show(const WallPostCategoryToggle& chip) {
  // Without an experience type the chip stands for a post category, so postCategoryData must be
  // set; with one, communityData must be.
  if (!chip.experienceTypeData) {
    return GraphicsHelper::SetUpCategoryIcon(*chip.postCategoryData, pinGradient, pinCategoryImage);
  }
  GraphicsHelper::SetupExperienceIcon(Inject<IUserProfile>()->GetCommunityPresets(), *chip.communityData,
                                      *chip.experienceTypeData, pinGradient, pinCategoryImage);
}

void DropPin::OnStarted() {
  // The scale starts at zero so that the next tween grows the pin from nothing.
  Rect().SetScale(0);
  Tweens::Scale(Item(), 1, 0.7).SetEase(Ease::OutExpo);
  Tweens::Fade(pinPointTransform, 0, 1).SetEase(Ease::OutQuint).SetLoops(Tween::FOREVER);
  Tweens::Scale(pinPointTransform, 2, 1).SetEase(Ease::OutQuint).SetLoops(Tween::FOREVER);
  Tweens::MoveY(pinTransform, 12, 0.5).SetLoops(Tween::FOREVER, true);
}

QML_TYPE(DropPin)
#include "moc_drop_pin.cpp"
