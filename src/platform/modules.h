#pragma once

/// Loads a module that lies beside the program, in the platform's form for a library of that name, and gives its
/// `extern "C"` function of that name; fails when either cannot be found. A module stays loaded until the program ends.
void* ModuleFunction(const char* module, const char* function);
