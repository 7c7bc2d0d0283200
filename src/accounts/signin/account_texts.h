/*
 * Holds warning texts as compile-time constants, so that the phone popups and the profile form
 * word the same problem alike and a wording changes in one place.
 */
#pragma once

/// What several account screens say.
namespace AccountTexts {

inline constexpr char CHECK_NETWORK[] = "Please, check network connection";
inline constexpr char INVALID_EMAIL[] = "Invalid Email";
inline constexpr char INVALID_CODE[] = "Invalid Verification Code";
inline constexpr char INVALID_FIRST_NAME[] = "Please enter a valid first name";
inline constexpr char INVALID_PHONE[] = "The phone number looks incorrect";
inline constexpr char SERVER_ERROR[] = "Server returned error";
inline constexpr char TRY_AGAIN[] = "Something went wrong, please try again";

}  // namespace AccountTexts
