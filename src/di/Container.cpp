/*
 * Turns a requested contract into objects: a lookup by contract type finds binding references,
 * parents included, and the container holding a binding gathers its objects, casts them to the
 * contract and wraps them in its own decorators. The lifetime decides whether objects come from
 * the statement's kept list, from the singles shared by class, or from a new run of the producer.
 * Building can re-enter the container, so loops run over copies of lists that may grow, and
 * objects to be kept are stored before callbacks run.
 */
#include "di/Container.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "di/NonLazySteps.h"
#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Binding.h"
#include "di/detail/BindingRef.h"
#include "di/detail/ContractSlot.h"
#include "di/detail/Frame.h"
#include "di/detail/FrameScope.h"

namespace di {

Container::Container() = default;

// Nothing is copied from the parent; lookups walk to it on each request, so bindings added to it
// later are found too.
Container::Container(Container& parent) : m_Parent(&parent) {}

Container::~Container() {
    // Release what was created newest first: later objects tend to use earlier ones.
    m_Singles.clear();
    // Clearing the maps and bindings first drops their references, so that for objects listed in
    // m_Created the loop below sets the order of release.
    m_Decorators.clear();
    m_ByContract.clear();
    m_Bindings.clear();
    while (!m_Created.empty()) {
        m_Created.pop_back();
    }
}

detail::Binding& Container::AddBinding(const TypeId* contracts, std::size_t count, TypeId concrete,
                                       const detail::Caster* casters, detail::Binding::Producer produce) {
    auto binding = std::make_shared<detail::Binding>();
    binding->Contracts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        binding->Contracts.push_back(detail::ContractSlot{contracts[i], nullptr, {}});
        // The reference holds a raw pointer, which stays valid as m_Bindings grows because each
        // binding has its own heap allocation. A contract named twice gets two references, which
        // ResolveOne counts as two matches.
        m_ByContract[contracts[i]].push_back(
            detail::BindingRef{binding.get(), static_cast<std::uint32_t>(i)});
    }
    detail::Choose(*binding, detail::Source::New, concrete, casters, produce);
    m_Bindings.push_back(binding);
    return *binding;
}

void Container::AddDecorator(TypeId contract, detail::DecorateFunction decorate) {
    m_Decorators[contract].push_back(decorate);
}

// The nearest container with a visible match decides, and parents are not asked after that.
// `optional` only covers the case of no match: ambiguity and a wrong object count still throw.
detail::AnyPtr Container::ResolveOne(TypeId contract, bool optional) {
    const TypeId consumer = detail::CurrentConsumer();
    for (Container* container = this; container; container = container->m_Parent) {
        auto found = container->m_ByContract.find(contract);
        if (found == container->m_ByContract.end()) {
            continue;
        }
        // A binding given to this consumer in particular wins over general ones.
        const detail::BindingRef* match = nullptr;
        const detail::BindingRef* specific = nullptr;
        std::size_t matches = 0;
        std::size_t specificMatches = 0;
        for (const detail::BindingRef& ref : found->second) {
            if (ref.Target->VisibleTo(consumer)) {
                match = match ? match : &ref;
                ++matches;
                if (!ref.Target->Consumers.empty()) {
                    specific = specific ? specific : &ref;
                    ++specificMatches;
                }
            }
        }
        if (matches == 0) {
            continue;
        }
        // With three visible bindings of which one names consumers, matches drops from 3 to 1 and
        // that one is used; two such bindings would still be ambiguous.
        if (specificMatches > 0) {
            match = specific;
            matches = specificMatches;
        }
        if (matches > 1) {
            throw detail::MakeError(contract, std::to_string(matches) + " bindings match");
        }
        // Building may add bindings; work on a copy of the reference.
        const detail::BindingRef ref = *match;
        std::vector<detail::AnyPtr> objects;
        container->Collect(ref, objects);
        // A multiple factory method may give none or several objects, which only ResolveAllInto
        // accepts.
        if (objects.size() == 1) {
            return std::move(objects.front());
        }
        throw detail::MakeError(contract, "its binding gives " + std::to_string(objects.size()) + " objects");
    }
    if (optional) {
        return nullptr;
    }
    throw detail::MakeError(contract);
}

void Container::ResolveAllInto(TypeId contract, std::vector<detail::AnyPtr>& out) {
    if (m_Parent) {
        m_Parent->ResolveAllInto(contract, out);
    }
    auto found = m_ByContract.find(contract);
    if (found == m_ByContract.end()) {
        return;
    }
    const TypeId consumer = detail::CurrentConsumer();
    // Collect can run factories that bind the same contract and reallocate the list, so the
    // visible references are copied before anything is built.
    std::vector<detail::BindingRef> refs;
    refs.reserve(found->second.size());
    for (const detail::BindingRef& ref : found->second) {
        if (ref.Target->VisibleTo(consumer)) {
            refs.push_back(ref);
        }
    }
    for (const detail::BindingRef& ref : refs) {
        Collect(ref, out);
    }
}

void Container::Collect(const detail::BindingRef& ref, std::vector<detail::AnyPtr>& out) {
    detail::Binding& binding = *ref.Target;
    detail::ContractSlot& slot = binding.Contracts[ref.Slot];
    if (!slot.Cast) {
        throw detail::MakeError(slot.Type, "its binding names no class that serves it");
    }
    // `out` may already hold entries of earlier bindings. With 2 there and 3 added, the loop
    // covers 2 to 4 and passes Decorated the indexes 0 to 2.
    const std::size_t first = out.size();
    Instances(binding, slot.Type, out);
    auto decorators = m_Decorators.find(slot.Type);
    for (std::size_t i = first; i < out.size(); ++i) {
        // The cast must precede decoration: decorators read the pointer as the contract, whose
        // address can differ from that of the concrete object.
        out[i] = slot.Cast(out[i]);
        if (decorators != m_Decorators.end()) {
            out[i] = Decorated(binding, slot, i - first, std::move(out[i]));
        }
    }
}

detail::AnyPtr Container::Decorated(detail::Binding& binding, detail::ContractSlot& slot, std::size_t index,
                                    detail::AnyPtr object) {
    const bool keep = binding.KeepsDecorated();
    if (keep && index < slot.Decorated.size()) {
        detail::DecoratedEntry& entry = slot.Decorated[index];
        // A forwarding binding may give a different object next time, so the stored chain is
        // reused only if it wraps this very object. An expired Inner locks to null and does not
        // match.
        if (entry.Outer && entry.Inner.lock() == object) {
            return entry.Outer;
        }
    }
    detail::AnyPtr inner = object;
    // Copy: a decorator's construction may add decorators.
    const std::vector<detail::DecorateFunction> decorators = m_Decorators[slot.Type];
    // Each decorator wraps the result of the one before, so the last registered ends up outermost.
    for (detail::DecorateFunction decorate : decorators) {
        object = decorate(*this, object);
    }
    if (keep) {
        if (slot.Decorated.size() <= index) {
            slot.Decorated.resize(index + 1);
        }
        slot.Decorated[index] = detail::DecoratedEntry{inner, object};
        // Recorded after the inner object, if that was created here, so the wrapper's entry is
        // released first.
        m_Created.push_back(object);
    }
    return object;
}

void Container::Instances(detail::Binding& binding, TypeId requested, std::vector<detail::AnyPtr>& out) {
    using detail::Lifetime;
    using detail::Source;
    if (binding.From == Source::Instance) {
        if (!binding.HasKept) {
            // The instance counts as created when it is first handed out.
            binding.HasKept = true;
            RunCallbacks(binding, 0, binding.Kept);
        }
        out.insert(out.end(), binding.Kept.begin(), binding.Kept.end());
        return;
    }
    if (binding.From == Source::Resolve) {
        detail::FrameScope frame(detail::Frame{&binding, this, nullptr, detail::CurrentConsumer(), false},
                                 requested);
        Produce(binding, out);
        return;
    }
    // Singles are keyed by concrete class: if IA and IB are bound to Foo as single in two
    // statements, the second finds the first one's object, and its own callbacks do not run.
    if (binding.Life == Lifetime::Single && binding.From != Source::MethodMultiple && binding.SingleOfClass) {
        auto single = m_Singles.find(binding.Concrete);
        if (single != m_Singles.end()) {
            out.push_back(single->second);
            return;
        }
        detail::FrameScope frame(detail::Frame{&binding, this, binding.Concrete, binding.Concrete, true},
                                 requested);
        const std::size_t first = out.size();
        Produce(binding, out);
        // Stored before the callbacks, so a callback that asks for this class gets this object
        // rather than a second one.
        m_Singles.emplace(binding.Concrete, out.back());
        m_Created.push_back(out.back());
        RunCallbacks(binding, first, out);
        return;
    }
    // Covers cached bindings, and singles that belong to their statement. HasKept, not the size of
    // Kept, marks the factory as run, so an empty result is kept too.
    if (binding.Life != Lifetime::PerRequest) {
        if (!binding.HasKept) {
            detail::FrameScope frame(detail::Frame{&binding, this, nullptr, binding.Concrete, true},
                                     requested);
            std::vector<detail::AnyPtr> created;
            Produce(binding, created);
            binding.Kept = created;
            binding.HasKept = true;
            m_Created.insert(m_Created.end(), created.begin(), created.end());
            RunCallbacks(binding, 0, created);
        }
        out.insert(out.end(), binding.Kept.begin(), binding.Kept.end());
        return;
    }
    detail::FrameScope frame(detail::Frame{&binding, this, nullptr, binding.Concrete, true}, requested);
    const std::size_t first = out.size();
    Produce(binding, out);
    RunCallbacks(binding, first, out);
}

// Appends to `out`. Instance bindings have no producer, and Instances returns before reaching this
// for them.
void Container::Produce(detail::Binding& binding, std::vector<detail::AnyPtr>& out) {
    binding.Produce(*this, binding, out);
}

void Container::RunCallbacks(detail::Binding& binding, std::size_t first,
                             const std::vector<detail::AnyPtr>& objects) {
    if (binding.OnInstantiated.empty()) {
        return;
    }
    const std::vector<detail::Binding::Callback> callbacks = binding.OnInstantiated;
    for (std::size_t i = first; i < objects.size(); ++i) {
        for (const auto& callback : callbacks) {
            void* object = objects[i].get();
            // Steps run from the last added. A callback registered for A, followed by To<B> and
            // To<C>, holds B-to-A then C-to-B, so a C pointer becomes B and then A.
            for (auto adjust = callback.Adjust.rbegin(); adjust != callback.Adjust.rend(); ++adjust) {
                object = (*adjust)(object);
            }
            callback.Call(*this, object);
        }
    }
}

void Container::CreateNonLazy(detail::Binding& binding) {
    std::vector<detail::AnyPtr> objects;
    // Skips Collect, so nothing is cast or decorated here; decorators run when the contract is
    // first resolved.
    Instances(binding, binding.Contracts.front().Type, objects);
}

void Container::ResolveNonLazy() {
    di::NonLazySteps steps = NonLazySteps();
    while (steps.Step()) {
    }
}

di::NonLazySteps Container::NonLazySteps() {
    // The list is fixed at this call: bindings added or marked non-lazy while stepping are not in
    // it.
    std::vector<std::shared_ptr<detail::Binding>> bindings;
    for (const auto& binding : m_Bindings) {
        if (binding->NonLazy) {
            bindings.push_back(binding);
        }
    }
    return di::NonLazySteps(*this, std::move(bindings));
}

}  // namespace di
