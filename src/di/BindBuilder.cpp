/*
 * Throws the error for a null factory result, built from the binding's concrete class.
 */
#include "di/BindBuilder.h"

#include "di/detail/Binding.h"
#include "di/detail/FrameScope.h"

namespace di {

namespace detail {

void ThrowEmptyResult(const Binding& binding) {
    throw MakeError(binding.Concrete, "its factory method gave an empty pointer");
}

}  // namespace detail
}  // namespace di
