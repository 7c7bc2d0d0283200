#pragma once

#include <stdexcept>

/// A refused request. Its text is always a literal: the app searches it for words, so it must never echo input.
class ApiError : public std::runtime_error {
 public:
  ApiError(int status, const char* text) : std::runtime_error(text), status(status) {}

  int status;
};

inline ApiError BadRequest(const char* text) { return {400, text}; }
inline ApiError Unauthorized() { return {401, "A valid token is required"}; }
inline ApiError Forbidden(const char* text) { return {403, text}; }
inline ApiError NotFound(const char* text) { return {404, text}; }
