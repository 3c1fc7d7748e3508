#pragma once

#include <stdexcept>

namespace engine::render {

// A drawing resource could not be set up (a missing font, a failed SDL call).
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::render
