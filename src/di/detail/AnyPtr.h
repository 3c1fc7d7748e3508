#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace di {

class Container;

namespace detail {

// Objects travel type-erased; a pointer always points at the type its context names
// (the concrete class inside a binding, the contract once handed out).
using AnyPtr = std::shared_ptr<void>;
using Caster = AnyPtr (*)(const AnyPtr& concrete);

using DecorateFunction = AnyPtr (*)(Container& owner, const AnyPtr& inner);

// Appends without growing code in every caller.
void Append(std::vector<AnyPtr>& out, AnyPtr object);

template <class T>
std::shared_ptr<T> Typed(AnyPtr object) {
    T* typed = static_cast<T*>(object.get());
    return std::shared_ptr<T>(std::move(object), typed);
}

AnyPtr SameObject(const AnyPtr& concrete);

template <class TConcrete, class TContract>
AnyPtr Upcast(const AnyPtr& concrete) {
    return AnyPtr(concrete, static_cast<TContract*>(static_cast<TConcrete*>(concrete.get())));
}

}  // namespace detail
}  // namespace di
