#pragma once

#include "di/TypeId.h"
#include "di/detail/Binding.h"

namespace di {
class Container;
}  // namespace di

namespace di::detail {

// What is being built right now on this thread: guards against cycles, tells a binding
// limited to one consumer who is asking, and names the chain in errors.
struct Frame {
    const Binding* Target = nullptr;   // the statement being resolved, if any
    const Container* Owner = nullptr;  // the container it belongs to
    TypeId Single = nullptr;           // the class of a single instance under construction
    TypeId Consumer = nullptr;         // whose parameters are resolved in this frame
    bool Shown = false;                // named in error chains
};

}  // namespace di::detail
