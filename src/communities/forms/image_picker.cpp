/*
 * Holds a newly chosen photo in `picked` and shows it as a preview, without sending it until the
 * owning form awaits Upload. Upload then writes the address that the server returns into the given
 * community.
 */
#include "communities/forms/image_picker.h"

#include "communities/common/community_popup.h"
#include "core/helpers/graphics_helper.h"
#include "core/rest/mime_types.h"
#include "ui/media/capture_or_library_selector_popup.h"

Task CommunityImagePicker::Pick() {
  const QImage photo = co_await ChoosePhoto();
  // A null photo means none was chosen, so an earlier pick and its preview stay.
  if (photo.isNull()) co_return;
  picked = photo;
  communityImage->SetTexture(picked);
}

Async<bool> CommunityImagePicker::Upload(Ref<CommunityData> community) {
  const auto busy = uiSystem->Busy();
  const QByteArray bytes = co_await GraphicsHelper::ClampToMaxSizePNGRoutine(picked);
  const auto url = co_await Post(postCommunityImageRequest)
                       .With("communityId", community->communityId)
                       .Raw(bytes, Constants::MIME_TYPE_IMAGE_JPEG)
                       .Send();
  if (!url) {
    ReportFailure(url.Error());
    uiSystem->ShowMessage(CommunityPopup::SERVER_ERROR);
    co_return false;
  }
  community->image = *url;
  co_return true;
}

QML_TYPE(CommunityImagePicker)

#include "moc_image_picker.cpp"
