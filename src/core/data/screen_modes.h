#pragma once

#include "engine/text/named_enum.h"

// What lower folders pass to the screens of higher ones.

/// Whether a wall was opened from the map or from a search.
enum class WallMode { Normal, Search };

/// The screens of sign-in and sign-up. A value's name is also the name of its template.
NAMED_ENUM(AuthorizationState, int, Login = 0, LoginForgetPassword = 1, LoginResetPassword = 2, SignUp = 3,
           EmailVerification = 4, CompleteProfileName = 5, CompleteProfileBirthday = 6)

/// The icon and buttons of a generic notice.
enum class GenericPopupType {
  SUCCESS,
  ERROR,
  DELETE_COMMENT,
  LEAVE_CONVO,
  LOCATION_NOTICE,
  GENERIC_OK,
  RENEW_CHAT_LINK,
  DEFAULT,
};

/// The pages of which the explore screen, the location page and a community's home are made.
NAMED_ENUM(BlockType, int, None = -1, Area = 0, Friends = 1, Communities = 2, Experiences = 3, Wall = 4)

/// Where the next medium comes from.
enum class CaptureOrLibrary { Unknown = -1, Capture, Library, Gif };
