#pragma once

#include <string_view>

#include "di/ResolveError.h"
#include "di/TypeId.h"
#include "di/detail/Frame.h"

namespace di::detail {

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
