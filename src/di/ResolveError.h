#pragma once

#include <stdexcept>
#include <string>

namespace di {

// A binding is missing, ambiguous or circular, or a given argument does not fit. The message
// names the type asked for and the objects whose construction asked for it, innermost first.
class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace di
