/*
 * Looks variables up in the process environment and returns copies of their values.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> SystemEnvironment::Get(std::string_view name) const {
    std::string key(name);
    // getenv would stop at the NUL and look up a shorter name.
    if (key.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const char* value = std::getenv(key.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace platform
