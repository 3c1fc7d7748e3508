#pragma once

#include <functional>
#include <vector>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Argument.h"
#include "di/detail/ArgumentCursor.h"
#include "di/detail/ConstructibleFrom.h"
#include "di/detail/ContractSlot.h"
#include "di/detail/Dep.h"
#include "di/detail/Lifetime.h"
#include "di/detail/Source.h"

namespace di {

class Container;

namespace detail {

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
    // True when a single is the one object of its class in the container; false for a factory
    // method's, which is its statement's own.
    bool SingleOfClass = true;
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

template <class C>
void ProduceNew(Container& owner, const Binding& binding, std::vector<AnyPtr>& out) {
    ArgumentCursor arguments(binding.Arguments);
    Append(out, Construct<C>(owner, arguments));
}

// For a class the container cannot build: fails when someone asks for it.
void ProduceNothing(Container& owner, const Binding& binding, std::vector<AnyPtr>& out);
// Forwards to the binding of the statement's class.
void ProduceResolved(Container& owner, const Binding& binding, std::vector<AnyPtr>& out);
// Runs the statement's factory method.
void ProduceByMethod(Container& owner, const Binding& binding, std::vector<AnyPtr>& out);

template <class C>
constexpr Binding::Producer NewProducer() {
    if constexpr (CanConstruct<C>()) {
        return &ProduceNew<C>;
    } else {
        return &ProduceNothing;
    }
}

}  // namespace detail
}  // namespace di
