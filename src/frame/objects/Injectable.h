#pragma once

#include <type_traits>

#include "di/Container.h"
#include "frame/objects/IInjectable.h"

namespace ProjectUtils {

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

}  // namespace ProjectUtils
