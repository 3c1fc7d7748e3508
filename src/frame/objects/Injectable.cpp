/*
 * Builds the per-component injection callback; it captures the container by reference, so that
 * must outlive the callback.
 */
#include "frame/objects/Injectable.h"

namespace ProjectUtils {

engine::Injector MakeComponentInjector(di::Container& container) {
    return [&container](engine::Component& component) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) {
            injectable->InjectFrom(container);
        }
    };
}

}  // namespace ProjectUtils
