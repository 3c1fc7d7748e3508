#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "di/BindBuilder.h"
#include "di/DecorateBuilder.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/NonLazySteps.h"
#include "di/ResolveError.h"
#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Argument.h"
#include "di/detail/ArgumentCursor.h"
#include "di/detail/Binding.h"
#include "di/detail/BindingRef.h"
#include "di/detail/ConstructibleFrom.h"
#include "di/detail/ContractSlot.h"
#include "di/detail/Dep.h"
#include "di/detail/Frame.h"
#include "di/detail/FrameScope.h"

namespace di {

namespace detail {
template <class T>
concept HasInterfaces = requires {
    typename T::Interfaces;
};

template <class T>
struct InterfacesOf {
    using Type = Types<>;
};
template <HasInterfaces T>
struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
};
template <class T>
using InterfacesOrNone = typename InterfacesOf<T>::Type;

template <class T, class List>
struct BuilderOf;
template <class T, class... Is>
struct BuilderOf<T, Types<Is...>> {
    using Interfaces = BindBuilder<T, false, Is...>;
    using InterfacesAndSelf = BindBuilder<T, false, Is..., T>;
};
}  // namespace detail

// The dependency-injection container: bindings of contracts to classes, instances, factory
// methods or other bindings; lists of every binding of a contract in binding order; decorators;
// a parent whose bindings serve as a fallback. Objects are built in the container that holds
// their binding. Main thread only. A parent must outlive its children.
class Container {
public:
    Container();
    explicit Container(Container& parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return m_Parent; }

    // `c.Bind<IFoo>().To<Foo>().AsSingle();` `c.Bind<Foo>().AsCached();` Several contracts may
    // share one statement: `c.Bind<IA, IB>().To<Foo>().AsCached();` (one object for both).
    template <class TContract, class... TMore>
    BindBuilder<TContract, false, TContract, TMore...> Bind() {
        return AddStatement<TContract, TContract, TMore...>();
    }

    // Binds T to each type of its `using Interfaces = di::Types<...>;`.
    template <class T>
    typename detail::BuilderOf<T, typename T::Interfaces>::Interfaces BindInterfacesTo() {
        return AddStatementFor<T>(
            static_cast<typename detail::BuilderOf<T, typename T::Interfaces>::Interfaces*>(nullptr));
    }

    // Binds T to each of its Interfaces and to T itself.
    template <class T>
    typename detail::BuilderOf<T, detail::InterfacesOrNone<T>>::InterfacesAndSelf BindInterfacesAndSelfTo() {
        return AddStatementFor<T>(
            static_cast<typename detail::BuilderOf<T, detail::InterfacesOrNone<T>>::InterfacesAndSelf*>(
                nullptr));
    }

    // Wraps every object this container's bindings give for TContract.
    template <class TContract>
    DecorateBuilder<TContract> Decorate() {
        return DecorateBuilder<TContract>(*this);
    }

    // The one object bound to T here or in a parent; throws ResolveError when there is none or
    // more than one.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return detail::Typed<T>(ResolveOne(TypeIdOf<T>(), false));
    }

    // Like Resolve, but nullptr when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return detail::Typed<T>(ResolveOne(TypeIdOf<T>(), true));
    }

    // Every object bound to T: the parent's entries first, then this container's, each in binding
    // order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<detail::AnyPtr> objects;
        ResolveAllInto(TypeIdOf<T>(), objects);
        std::vector<std::shared_ptr<T>> result;
        result.reserve(objects.size());
        for (auto& object : objects) {
            result.push_back(detail::Typed<T>(std::move(object)));
        }
        return result;
    }

    // Creates an unbound object with injection; the arguments fill parameters as WithArguments.
    template <class T, class... TArgs>
    std::shared_ptr<T> Instantiate(TArgs&&... arguments) {
        return detail::Typed<T>(Create<T>(std::forward<TArgs>(arguments)...));
    }

    // Method injection, for objects the container does not build (components of a template):
    // resolves TDeps as it would for a constructor of TConsumer and calls method with the
    // results in order.
    template <class TConsumer, class TDeps = typename TConsumer::Inject, class F>
    decltype(auto) CallWithDeps(F&& method) {
        detail::FrameScope frame(detail::Frame{nullptr, this, nullptr, TypeIdOf<TConsumer>(), true},
                                 TypeIdOf<TConsumer>());
        const std::vector<detail::Argument> none;
        detail::ArgumentCursor cursor(none);
        return detail::CallWith(*this, cursor, static_cast<TDeps*>(nullptr), std::forward<F>(method));
    }

    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    // Creates the installer through this container and installs it.
    template <class TInstaller, class... TArgs>
    void Install(TArgs&&... arguments) {
        static_assert(std::is_base_of_v<IInstaller, TInstaller>, "an installer implements di::IInstaller");
        detail::AnyPtr installer = Create<TInstaller>(std::forward<TArgs>(arguments)...);
        static_cast<IInstaller*>(static_cast<TInstaller*>(installer.get()))->InstallBindings(*this);
    }

    // Creates every non-lazy binding of this container, in binding order.
    void ResolveNonLazy();
    // The same, one binding per step.
    di::NonLazySteps NonLazySteps();

private:
    friend class di::NonLazySteps;
    template <class>
    friend class DecorateBuilder;

    friend detail::AnyPtr detail::ResolveParameter(Container& container, detail::ArgumentCursor& arguments,
                                                   TypeId given, TypeId contract, bool optional);
    friend void detail::ProduceResolved(Container& owner, const detail::Binding& binding,
                                        std::vector<detail::AnyPtr>& out);

    template <class T, class... TArgs>
    detail::AnyPtr Create(TArgs&&... arguments) {
        static_assert(detail::CanConstruct<T>(),
                      "the container cannot construct this class: its constructor must take what its "
                      "Inject list names (or it needs a default constructor)");
        std::vector<detail::Argument> given;
        given.reserve(sizeof...(TArgs));
        (given.push_back(detail::MakeArgument(std::forward<TArgs>(arguments))), ...);
        detail::FrameScope frame(detail::Frame{nullptr, this, nullptr, TypeIdOf<T>(), true}, TypeIdOf<T>());
        detail::ArgumentCursor cursor(given);
        return detail::Construct<T>(*this, cursor);
    }

    template <class TConcrete, class... TContracts>
    BindBuilder<TConcrete, false, TContracts...> AddStatement() {
        static_assert(((std::is_class_v<TContracts> && !std::is_const_v<TContracts>)&&...),
                      "contracts are classes");
        detail::Binding& binding =
            AddBinding(detail::TypeIdsOf<TContracts...>, sizeof...(TContracts), TypeIdOf<TConcrete>(),
                       detail::CastersOf<TConcrete, TContracts...>, detail::NewProducer<TConcrete>());
        return BindBuilder<TConcrete, false, TContracts...>(binding);
    }

    template <class T, class... TContracts>
    BindBuilder<T, false, TContracts...> AddStatementFor(BindBuilder<T, false, TContracts...>*) {
        static_assert(sizeof...(TContracts) > 0, "the class lists no Interfaces");
        static_assert((std::is_base_of_v<TContracts, T> && ...), "the class must derive from its Interfaces");
        return AddStatement<T, TContracts...>();
    }

    detail::Binding& AddBinding(const TypeId* contracts, std::size_t count, TypeId concrete,
                                const detail::Caster* casters, detail::Binding::Producer produce);
    void AddDecorator(TypeId contract, detail::DecorateFunction decorate);

    detail::AnyPtr ResolveOne(TypeId contract, bool optional);
    void ResolveAllInto(TypeId contract, std::vector<detail::AnyPtr>& out);
    // The objects a statement gives for one of its contracts, decorated.
    void Collect(const detail::BindingRef& ref, std::vector<detail::AnyPtr>& out);
    // The statement's concrete objects, created or reused by its lifetime.
    void Instances(detail::Binding& binding, TypeId requested, std::vector<detail::AnyPtr>& out);
    void Produce(detail::Binding& binding, std::vector<detail::AnyPtr>& out);
    void RunCallbacks(detail::Binding& binding, std::size_t first,
                      const std::vector<detail::AnyPtr>& objects);
    detail::AnyPtr Decorated(detail::Binding& binding, detail::ContractSlot& slot, std::size_t index,
                             detail::AnyPtr object);
    void CreateNonLazy(detail::Binding& binding);

    Container* m_Parent = nullptr;
    std::vector<std::shared_ptr<detail::Binding>> m_Bindings;
    std::unordered_map<TypeId, std::vector<detail::BindingRef>> m_ByContract;
    std::unordered_map<TypeId, std::vector<detail::DecorateFunction>> m_Decorators;
    std::unordered_map<TypeId, detail::AnyPtr> m_Singles;
    // Everything kept, in creation order, so it is released newest first.
    std::vector<detail::AnyPtr> m_Created;
};

namespace detail {

template <class T>
std::vector<std::shared_ptr<T>> ResolveAllFrom(Container& container) {
    return container.ResolveAll<T>();
}

template <class TDecorator, class TContract>
AnyPtr Decorate(Container& owner, const AnyPtr& inner) {
    std::shared_ptr<TContract> outer =
        owner.Instantiate<TDecorator>(std::static_pointer_cast<TContract>(inner));
    return AnyPtr(std::move(outer));
}

}  // namespace detail

template <class TContract>
template <class TDecorator>
DecorateBuilder<TContract> DecorateBuilder<TContract>::With() {
    static_assert(std::is_base_of_v<TContract, TDecorator>, "a decorator derives from the contract it wraps");
    static_assert(
        detail::HasInject<TDecorator> && detail::ListsInner<typename TDecorator::Inject, TContract>::value,
        "a decorator names the contract it wraps in its Inject list");
    m_Container->AddDecorator(TypeIdOf<TContract>(), &detail::Decorate<TDecorator, TContract>);
    return *this;
}

}  // namespace di
