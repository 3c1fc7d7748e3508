/*
 * Holds the non-template helpers for type-erased pointers; SameObject is the cast used when class
 * and contract coincide.
 */
#include "di/detail/AnyPtr.h"

#include <utility>
#include <vector>

namespace di {

namespace detail {

void Append(std::vector<AnyPtr>& out, AnyPtr object) {
    out.push_back(std::move(object));
}

AnyPtr SameObject(const AnyPtr& concrete) {
    return concrete;
}

}  // namespace detail
}  // namespace di
