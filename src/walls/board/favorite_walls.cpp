/*
 * Changes the profile's favourites only after the server has agreed. The caller shows the new
 * state beforehand, so both ways to fail take it back through undo.
 */
#include "walls/board/favorite_walls.h"

#include "core/profile/i_user_profile.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"

constexpr int MAX_FAVORITE_WALL = 16;

void SaveFavoriteWall(RequestBuilder request, const Ref<WallData>& wall, bool favorite, const QObject* owner,
                      std::function<void()> undo) {
  // Only adding is limited: with 16 favourites the next is refused without a request, while a
  // removal still goes out.
  if (favorite && Inject<IUserProfile>()->FavoriteWallData().size() >= MAX_FAVORITE_WALL) {
    undo();
    return Inject<IUISystem>()->ShowMessage("Reached maximum favorite walls limit");
  }
  request.With("wallId", wall->id)
      .Send()
      .Then(owner,
            [undo](const auto& saved) {
              if (!saved) undo();
            })
      .Always([wall, favorite](const auto& saved) {
        // Uses nothing of the owner, only the captured wall and flag, so it can run after the
        // owner is gone.
        auto& favorites = Inject<IUserProfile>()->FavoriteWallData();
        if (!saved) {
          if (favorite) Inject<IUISystem>()->ShowMessage("Cannot Add wall to favorite");
          ReportFailure(saved.Error());
        } else if (favorite) {
          favorites[wall->id] = wall;
        } else {
          favorites.remove(wall->id);
        }
      });
}
