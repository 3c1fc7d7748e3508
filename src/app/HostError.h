#pragma once

#include <stdexcept>

namespace app {

// The window or its drawing could not be set up.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
