#pragma once

#include <memory>
#include <type_traits>

#include "di/Container.h"
#include "engine/Component.h"

namespace ProjectUtils {

// A component that takes its collaborators through a method when its tree is built from a
// template or a scene: the engine builds it, so the container cannot use its constructor.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(di::Container& container) = 0;
};

// The usual way to be injectable: derive from Injectable<Self>, name the collaborators once with
// `using Inject = di::Deps<A, B>;` and take them in `void Init(std::shared_ptr<A>, std::shared_ptr<B>)`.
// Init runs before Awake and OnEnable of the new tree.
template <class TSelf>
class Injectable : public IInjectable {
public:
    void InjectFrom(di::Container& container) final {
        static_assert(std::is_base_of_v<Injectable<TSelf>, TSelf>, "derive as Injectable<Self>");
        TSelf& self = static_cast<TSelf&>(*this);
        container.CallWithDeps<TSelf>(
            [&self](auto&&... deps) { self.Init(std::forward<decltype(deps)>(deps)...); });
    }
};

// The engine's injector for trees built through this container: every injectable component is
// injected, the others are left alone. The container must outlive the trees built with it.
engine::Injector MakeComponentInjector(di::Container& container);

}  // namespace ProjectUtils
