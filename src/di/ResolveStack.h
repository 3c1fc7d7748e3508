#pragma once

#include <string_view>

#include "di/Binding.h"
#include "di/ResolveError.h"
#include "di/TypeId.h"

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

// Pushes a frame for its lifetime; throws ResolveError (naming `requested`) on a cycle.
class FrameScope {
public:
    FrameScope(const Frame& frame, TypeId requested);
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

TypeId CurrentConsumer();
// "Cannot resolve <type>[: <detail>] (while building <innermost> <- ... <- <outermost>)"
ResolveError MakeError(TypeId type, std::string_view detail = {});

}  // namespace di::detail
