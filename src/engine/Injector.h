#pragma once

#include <functional>

namespace engine {

class Component;

// Runs on every component of a tree built from a scene or a template, before the tree is activated.
using Injector = std::function<void(Component&)>;

}  // namespace engine
