/*
 * Makes a callback that injects a component from the container if a dynamic cast finds it
 * injectable, and otherwise does nothing.
 */
#include "frame/objects/IInjectable.h"

#include "di/Container.h"
#include "engine/Component.h"

namespace ProjectUtils {

engine::Injector MakeComponentInjector(di::Container& container) {
    return [&container](engine::Component& component) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) {
            injectable->InjectFrom(container);
        }
    };
}

}  // namespace ProjectUtils
