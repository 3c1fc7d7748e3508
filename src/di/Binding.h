#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "di/TypeId.h"

namespace di {

class Container;

namespace detail {

// Objects travel type-erased; a pointer always points at the type its context names
// (the concrete class inside a binding, the contract once handed out).
using AnyPtr = std::shared_ptr<void>;
using Caster = AnyPtr (*)(const AnyPtr& concrete);

enum class Lifetime { PerRequest, Cached, Single };
enum class Source { New, Instance, Method, MethodMultiple, Resolve };

// A value given to a binding (WithArguments) or to Instantiate; it fills one parameter.
struct Argument {
    TypeId Type;
    std::shared_ptr<const void> Value;
};

struct DecoratedEntry {
    std::weak_ptr<void> Inner;
    AnyPtr Outer;
};

// One contract a binding statement serves, with the cast from its concrete class.
struct ContractSlot {
    TypeId Type = nullptr;
    Caster Cast = nullptr;
    // Decorated objects per produced object, so a kept object gets one decorator chain.
    std::vector<DecoratedEntry> Decorated;
};

// One binding statement.
struct Binding {
    using Producer = std::function<void(Container& owner, const Binding& binding, std::vector<AnyPtr>& out)>;
    using Callback = std::function<void(Container& owner, void* concrete)>;

    std::vector<ContractSlot> Contracts;
    TypeId Concrete = nullptr;
    Source From = Source::New;
    Lifetime Life = Lifetime::PerRequest;
    Producer Produce;
    std::vector<Argument> Arguments;
    std::vector<Callback> OnInstantiated;
    std::vector<TypeId> Consumers;
    bool NonLazy = false;
    // Objects kept by this statement (cached lifetime, an instance, a multiple method).
    std::vector<AnyPtr> Kept;
    bool HasKept = false;

    bool VisibleTo(TypeId consumer) const;
    // Decorated objects for a kept or forwarded object are reused.
    bool KeepsDecorated() const {
        return From == Source::Instance || From == Source::Resolve || Life != Lifetime::PerRequest;
    }
};

struct BindingRef {
    Binding* Target;
    std::uint32_t Slot;
};

using DecorateFunction = AnyPtr (*)(Container& owner, const AnyPtr& inner);

template <class TConcrete, class TContract>
AnyPtr Upcast(const AnyPtr& concrete) {
    return AnyPtr(concrete, static_cast<TContract*>(static_cast<TConcrete*>(concrete.get())));
}

}  // namespace detail
}  // namespace di
