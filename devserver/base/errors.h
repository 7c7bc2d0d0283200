#pragma once

#include <stdexcept>

/// A refused request. Its text is made of literals and field names only: the app searches it for words, so it must
/// never echo input.
class ApiError : public std::runtime_error {
 public:
  ApiError(int status, const std::string& text) : std::runtime_error(text), status(status) {}

  int status;
};

inline ApiError BadRequest(const std::string& text) { return {400, text}; }
inline ApiError TooLarge(const char* text) { return {413, text}; }
inline ApiError Unauthorized() { return {401, "A valid token is required"}; }
inline ApiError Forbidden(const char* text) { return {403, text}; }
inline ApiError NotFound(const char* text) { return {404, text}; }
