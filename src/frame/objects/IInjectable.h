#pragma once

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

// The engine's injector for trees built through this container: every injectable component is
// injected, the others are left alone. The container must outlive the trees built with it.
engine::Injector MakeComponentInjector(di::Container& container);

}  // namespace ProjectUtils
