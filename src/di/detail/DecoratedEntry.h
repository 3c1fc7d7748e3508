#pragma once

#include <memory>

#include "di/detail/AnyPtr.h"

namespace di {

namespace detail {

struct DecoratedEntry {
    std::weak_ptr<void> Inner;
    AnyPtr Outer;
};

}  // namespace detail
}  // namespace di
