#include "di/Container.h"

#include <algorithm>
#include <string>

namespace di {

namespace detail {

bool Binding::VisibleTo(TypeId consumer) const {
    return Consumers.empty() || std::find(Consumers.begin(), Consumers.end(), consumer) != Consumers.end();
}

ArgumentCursor::ArgumentCursor(const std::vector<Argument>& given)
    : m_Given(given), m_Used(given.size(), false) {}

const AnyPtr* ArgumentCursor::Take(TypeId type) {
    for (std::size_t i = 0; i < m_Given.size(); ++i) {
        if (!m_Used[i] && m_Given[i].Type == type) {
            m_Used[i] = true;
            return &m_Given[i].Value;
        }
    }
    return nullptr;
}

AnyPtr ResolveParameter(Container& container, ArgumentCursor& arguments, TypeId given, TypeId contract,
                        bool optional) {
    if (const AnyPtr* object = arguments.Take(given)) {
        return *object;
    }
    return container.ResolveOne(contract, optional);
}

void Append(std::vector<AnyPtr>& out, AnyPtr object) {
    out.push_back(std::move(object));
}

AnyPtr SameObject(const AnyPtr& concrete) {
    return concrete;
}

void ArgumentCursor::CheckAllUsed() const {
    for (std::size_t i = 0; i < m_Given.size(); ++i) {
        if (!m_Used[i]) {
            throw MakeError(CurrentConsumer(),
                            "argument " + TypeName(m_Given[i].Type) + " fits no parameter");
        }
    }
}

void ThrowMissingArgument(TypeId type) {
    throw MakeError(type, "no argument of this type was given");
}

void Choose(Binding& binding, Source from, TypeId concrete, const Caster* casters,
            Binding::Producer produce) {
    binding.From = from;
    binding.Concrete = concrete;
    binding.Produce = produce;
    for (std::size_t i = 0; i < binding.Contracts.size(); ++i) {
        binding.Contracts[i].Cast = casters[i];
    }
    binding.Factory = nullptr;
    binding.ClassKnown = true;
    binding.Kept.clear();
    binding.HasKept = false;
}

void AddAdjustment(Binding& binding, void* (*adjust)(void*)) {
    for (Binding::Callback& callback : binding.OnInstantiated) {
        callback.Adjust.push_back(adjust);
    }
}

void ProduceByMethod(Container& owner, const Binding& binding, std::vector<AnyPtr>& out) {
    binding.Factory(owner, binding, out);
}

void ProduceNothing(Container&, const Binding& binding, std::vector<AnyPtr>&) {
    throw MakeError(binding.Concrete,
                    "the container cannot construct it; bind it to a class, an instance, a method or another "
                    "binding");
}

void ProduceResolved(Container& owner, const Binding& binding, std::vector<AnyPtr>& out) {
    out.push_back(owner.ResolveOne(binding.Concrete, false));
}

void ThrowEmptyResult(const Binding& binding) {
    throw MakeError(binding.Concrete, "its factory method gave an empty pointer");
}

}  // namespace detail

Container::Container() = default;

Container::Container(Container& parent) : m_Parent(&parent) {}

Container::~Container() {
    // Release what was created newest first: later objects tend to use earlier ones.
    m_Singles.clear();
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
    const std::size_t first = out.size();
    Instances(binding, slot.Type, out);
    auto decorators = m_Decorators.find(slot.Type);
    for (std::size_t i = first; i < out.size(); ++i) {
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
        if (entry.Outer && entry.Inner.lock() == object) {
            return entry.Outer;
        }
    }
    detail::AnyPtr inner = object;
    // Copy: a decorator's construction may add decorators.
    const std::vector<detail::DecorateFunction> decorators = m_Decorators[slot.Type];
    for (detail::DecorateFunction decorate : decorators) {
        object = decorate(*this, object);
    }
    if (keep) {
        if (slot.Decorated.size() <= index) {
            slot.Decorated.resize(index + 1);
        }
        slot.Decorated[index] = detail::DecoratedEntry{inner, object};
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
    if (binding.Life == Lifetime::Single && binding.From != Source::MethodMultiple && binding.ClassKnown) {
        auto single = m_Singles.find(binding.Concrete);
        if (single != m_Singles.end()) {
            out.push_back(single->second);
            return;
        }
        detail::FrameScope frame(detail::Frame{&binding, this, binding.Concrete, binding.Concrete, true},
                                 requested);
        const std::size_t first = out.size();
        Produce(binding, out);
        m_Singles.emplace(binding.Concrete, out.back());
        m_Created.push_back(out.back());
        RunCallbacks(binding, first, out);
        return;
    }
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
            for (auto adjust = callback.Adjust.rbegin(); adjust != callback.Adjust.rend(); ++adjust) {
                object = (*adjust)(object);
            }
            callback.Call(*this, object);
        }
    }
}

void Container::CreateNonLazy(detail::Binding& binding) {
    std::vector<detail::AnyPtr> objects;
    Instances(binding, binding.Contracts.front().Type, objects);
}

void Container::ResolveNonLazy() {
    di::NonLazySteps steps = NonLazySteps();
    while (steps.Step()) {
    }
}

di::NonLazySteps Container::NonLazySteps() {
    std::vector<std::shared_ptr<detail::Binding>> bindings;
    for (const auto& binding : m_Bindings) {
        if (binding->NonLazy) {
            bindings.push_back(binding);
        }
    }
    return di::NonLazySteps(*this, std::move(bindings));
}

NonLazySteps::NonLazySteps(Container& container, std::vector<std::shared_ptr<detail::Binding>> bindings)
    : m_Container(&container), m_Bindings(std::move(bindings)) {}

bool NonLazySteps::Step() {
    if (Done()) {
        return false;
    }
    m_Container->CreateNonLazy(*m_Bindings[m_Next]);
    ++m_Next;
    return true;
}

float NonLazySteps::Fraction() const {
    if (m_Bindings.empty()) {
        return 1.0f;
    }
    return static_cast<float>(m_Next) / static_cast<float>(m_Bindings.size());
}

}  // namespace di
