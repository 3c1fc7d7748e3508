#pragma once

#include <vector>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Argument.h"

namespace di {

namespace detail {

// The given arguments of one construction, each used at most once, in order.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<Argument>& given);
    // The next unused argument of exactly this type, or nullptr.
    const AnyPtr* Take(TypeId type);
    // Throws ResolveError when an argument fitted no parameter.
    void CheckAllUsed() const;

private:
    const std::vector<Argument>& m_Given;
    std::vector<bool> m_Used;
};

[[noreturn]] void ThrowMissingArgument(TypeId type);

template <class T>
T TakeArgument(ArgumentCursor& arguments) {
    const AnyPtr* value = arguments.Take(TypeIdOf<T>());
    if (!value) {
        ThrowMissingArgument(TypeIdOf<T>());
    }
    return *static_cast<const T*>(value->get());
}

}  // namespace detail
}  // namespace di
