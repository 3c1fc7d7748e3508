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
    AnyPtr Value;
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
    using Producer = void (*)(Container& owner, const Binding& binding, std::vector<AnyPtr>& out);
    using Method = std::function<void(Container& owner, const Binding& binding, std::vector<AnyPtr>& out)>;
    // A callback registered for one class; Adjust turns a pointer to a class chosen later back
    // into it, newest step first.
    struct Callback {
        std::function<void(Container& owner, void* object)> Call;
        std::vector<void* (*)(void*)> Adjust;
    };

    std::vector<ContractSlot> Contracts;
    TypeId Concrete = nullptr;
    Source From = Source::New;
    Lifetime Life = Lifetime::PerRequest;
    Producer Produce = nullptr;
    Method Factory;  // the installer's factory method, for Source::Method and MethodMultiple
    std::vector<Argument> Arguments;
    std::vector<Callback> OnInstantiated;
    std::vector<TypeId> Consumers;
    bool NonLazy = false;
    // False when a factory method gives only an interface: its object's class is unknown, so a
    // single is one per statement rather than one per class.
    bool ClassKnown = true;
    // Objects kept by this statement (cached lifetime, an instance, a multiple method).
    std::vector<AnyPtr> Kept;
    bool HasKept = false;

    bool VisibleTo(TypeId consumer) const;
    // Decorated objects for a kept or forwarded object are reused.
    bool KeepsDecorated() const {
        return From == Source::Instance || From == Source::Resolve || Life != Lifetime::PerRequest;
    }
};

// Picks the statement's class and how its objects come to be; `casters` has one entry per
// contract.
void Choose(Binding& binding, Source from, TypeId concrete, const Caster* casters, Binding::Producer produce);
// Makes every callback registered so far take objects of a newly chosen derived class.
void AddAdjustment(Binding& binding, void* (*adjust)(void*));

struct BindingRef {
    Binding* Target;
    std::uint32_t Slot;
};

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
