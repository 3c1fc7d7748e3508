#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Argument.h"
#include "di/detail/Binding.h"
#include "di/detail/ConstructibleFrom.h"
#include "di/detail/ContractSlot.h"
#include "di/detail/IsSharedPtr.h"
#include "di/detail/Lifetime.h"
#include "di/detail/Source.h"

namespace di {

class Container;

namespace detail {

template <class TOld, class TNew>
void* AdjustPointer(void* object) {
    return static_cast<TOld*>(static_cast<TNew*>(object));
}

// Callbacks registered for the old class keep working once a derived class is chosen.
template <class TOld, class TNew>
void RetargetCallbacks(Binding& binding) {
    if constexpr (!std::is_same_v<TOld, TNew>) {
        if (!binding.OnInstantiated.empty()) {
            AddAdjustment(binding, &AdjustPointer<TOld, TNew>);
        }
    }
}

template <class F>
concept TakesContainer = std::is_invocable_v<F&, Container&>;
template <class F>
concept TakesNothing = !TakesContainer<F> && std::is_invocable_v<F&>;

template <class F>
decltype(auto) CallMethod(F& method, Container& owner) {
    if constexpr (TakesContainer<F>) {
        return method(owner);
    } else {
        return method();
    }
}

template <class F>
struct MethodResultOf {
    using Type = void;
};
template <TakesContainer F>
struct MethodResultOf<F> {
    using Type = std::decay_t<std::invoke_result_t<F&, Container&>>;
};
template <TakesNothing F>
struct MethodResultOf<F> {
    using Type = std::decay_t<std::invoke_result_t<F&>>;
};
template <class F>
using MethodResult = typename MethodResultOf<F>::Type;

[[noreturn]] void ThrowEmptyResult(const Binding& binding);

}  // namespace detail

// The fluent form of one binding statement. The statement takes its place in the binding order
// when it starts (Container::Bind); each call refines it. Choose the source (To, From...) before
// the lifetime.
template <class TConcrete, bool TSourceChosen, class... TContracts>
class BindBuilder {
public:
    explicit BindBuilder(detail::Binding& binding) : m_Binding(&binding) {}

    // Build this class (injecting its Inject list).
    template <class C>
    BindBuilder<C, false, TContracts...> To() {
        CheckClass<C>();
        detail::RetargetCallbacks<TConcrete, C>(*m_Binding);
        detail::Choose(*m_Binding, detail::Source::New, TypeIdOf<C>(), detail::CastersOf<C, TContracts...>,
                       detail::NewProducer<C>());
        return BindBuilder<C, false, TContracts...>(*m_Binding);
    }

    // Always hand out this object.
    template <class T>
    BindBuilder<T, true, TContracts...> FromInstance(std::shared_ptr<T> instance) {
        CheckClass<T>();
        if (!instance) {
            throw std::invalid_argument("FromInstance needs an object for " + TypeName(TypeIdOf<T>()));
        }
        detail::RetargetCallbacks<TConcrete, T>(*m_Binding);
        detail::Choose(*m_Binding, detail::Source::Instance, TypeIdOf<T>(),
                       detail::CastersOf<T, TContracts...>, nullptr);
        m_Binding->Kept.push_back(std::move(instance));
        return BindBuilder<T, true, TContracts...>(*m_Binding);
    }

    // A factory: `std::shared_ptr<T>(di::Container&)` or `std::shared_ptr<T>()`.
    template <class F>
    auto FromMethod(F method) {
        using Result = detail::MethodResult<F>;
        static_assert(!std::is_void_v<Result>, "a factory method takes (di::Container&) or nothing");
        static_assert(detail::IsSharedPtr<Result>::value, "a factory method returns a std::shared_ptr");
        using T = typename Result::element_type;
        CheckClass<T>();
        detail::RetargetCallbacks<TConcrete, T>(*m_Binding);
        detail::Choose(*m_Binding, detail::Source::Method, TypeIdOf<T>(), detail::CastersOf<T, TContracts...>,
                       &detail::ProduceByMethod);
        // A factory's single is its statement's own: two factories of one class may build it
        // differently, and neither may hand out the other's object.
        m_Binding->SingleOfClass = false;
        m_Binding->Factory = [method = std::move(method)](Container& owner, const detail::Binding& binding,
                                                          std::vector<detail::AnyPtr>& out) mutable {
            std::shared_ptr<T> object = detail::CallMethod(method, owner);
            if (!object) {
                detail::ThrowEmptyResult(binding);
            }
            out.push_back(std::move(object));
        };
        return BindBuilder<T, true, TContracts...>(*m_Binding);
    }

    // A factory of several objects, each one entry of the contract's list:
    // `std::vector<std::shared_ptr<T>>(di::Container&)` (or without the parameter). Single and
    // cached both run it once for this statement.
    template <class F>
    auto FromMethodMultiple(F method) {
        using Result = detail::MethodResult<F>;
        static_assert(!std::is_void_v<Result>, "a factory method takes (di::Container&) or nothing");
        using Element = std::decay_t<decltype(*std::begin(std::declval<Result&>()))>;
        static_assert(detail::IsSharedPtr<Element>::value,
                      "a multiple factory method returns a range of std::shared_ptr");
        using T = typename Element::element_type;
        CheckClass<T>();
        detail::RetargetCallbacks<TConcrete, T>(*m_Binding);
        detail::Choose(*m_Binding, detail::Source::MethodMultiple, TypeIdOf<T>(),
                       detail::CastersOf<T, TContracts...>, &detail::ProduceByMethod);
        m_Binding->Factory = [method = std::move(method)](Container& owner, const detail::Binding& binding,
                                                          std::vector<detail::AnyPtr>& out) mutable {
            Result objects = detail::CallMethod(method, owner);
            for (auto& object : objects) {
                if (!object) {
                    detail::ThrowEmptyResult(binding);
                }
                out.push_back(object);
            }
        };
        return BindBuilder<T, true, TContracts...>(*m_Binding);
    }

    // Hand out whatever the binding of the class (To<C>) gives, so one object serves several
    // contracts. Resolved in this statement's container, falling back to its parents.
    BindBuilder<TConcrete, true, TContracts...> FromResolve() {
        detail::Choose(*m_Binding, detail::Source::Resolve, TypeIdOf<TConcrete>(),
                       detail::CastersOf<TConcrete, TContracts...>, &detail::ProduceResolved);
        return BindBuilder<TConcrete, true, TContracts...>(*m_Binding);
    }

    // One instance for every single binding of this class in this container.
    BindBuilder AsSingle() { return WithLifetime(detail::Lifetime::Single); }
    // One instance for this statement.
    BindBuilder AsCached() { return WithLifetime(detail::Lifetime::Cached); }
    // A new instance for every request (the default).
    BindBuilder AsTransient() { return WithLifetime(detail::Lifetime::PerRequest); }

    // Values for constructor parameters of matching type, before injection; a parameter takes
    // the next unused value of exactly its type. A text literal counts as std::string, and a
    // std::shared_ptr<I> fills a parameter of the class I.
    template <class... Args>
    BindBuilder WithArguments(Args&&... arguments) {
        (m_Binding->Arguments.push_back(detail::MakeArgument(std::forward<Args>(arguments))), ...);
        return *this;
    }

    // Created by Container::ResolveNonLazy / NonLazySteps rather than on first demand.
    BindBuilder NonLazy() {
        m_Binding->NonLazy = true;
        return *this;
    }

    // Runs right after this statement creates an object: `void(di::Container&, TConcrete&)`.
    template <class F>
    BindBuilder OnInstantiated(F callback) {
        static_assert(std::is_invocable_v<F&, Container&, TConcrete&>,
                      "OnInstantiated takes (di::Container&, the bound class&)");
        m_Binding->OnInstantiated.push_back(detail::Binding::Callback{
            [callback = std::move(callback)](Container& owner, void* object) mutable {
                callback(owner, *static_cast<TConcrete*>(object));
            },
            {}});
        return *this;
    }

    // Served only to the constructor parameters of these classes.
    template <class... Consumers>
    BindBuilder WhenInjectedInto() {
        static_assert(sizeof...(Consumers) > 0);
        (m_Binding->Consumers.push_back(TypeIdOf<Consumers>()), ...);
        return *this;
    }

private:
    template <class C>
    static void CheckClass() {
        static_assert(std::is_class_v<C> && !std::is_const_v<C>, "bindings produce classes");
        static_assert((std::is_convertible_v<C*, TContracts*> && ...),
                      "the class must derive from every contract of the binding");
        static_assert(std::is_convertible_v<C*, TConcrete*>,
                      "the class must derive from the class named before");
    }

    BindBuilder WithLifetime(detail::Lifetime lifetime) {
        static_assert(TSourceChosen || detail::CanConstruct<TConcrete>(),
                      "the container cannot construct this class: its constructor must take what its "
                      "Inject list names (or it needs a default constructor); if it comes from an "
                      "instance, a method or another binding, say so before the lifetime");
        m_Binding->Life = lifetime;
        return *this;
    }

    detail::Binding* m_Binding;
};

}  // namespace di
