#pragma once

#include <memory>

#include "di/Container.h"

namespace di {

// The container of one scene, a child of the project context. Destroying it releases every
// object its bindings created.
class SceneContext {
public:
    explicit SceneContext(di::Container& parent) : m_Container(std::make_unique<di::Container>(parent)) {}

    di::Container& Container() { return *m_Container; }

private:
    std::unique_ptr<di::Container> m_Container;
};

}  // namespace di
