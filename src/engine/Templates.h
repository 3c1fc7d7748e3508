#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Injector.h"

namespace engine {

class Engine;
class GameObject;

// Object trees by path ("Prefabs/TopBar"): a template is a function that fills in the root it is
// given (children, components, their fields and events).
class Templates {
public:
    using Build = std::function<void(GameObject& root)>;

    explicit Templates(Engine& engine) : m_Engine(engine) {}

    // A second registration under the same path replaces the first.
    void Register(std::string path, Build build);
    // Adds to the tree of a path that another part of the game registers (before or after this
    // call, replaced or not): each addition runs after the tree's own build, in the order added.
    void Extend(std::string path, Build addition);
    bool Has(std::string_view path) const;

    // Builds the tree under parent (a root of the active scene when null), named after the last
    // part of the path. The tree is built inactive, every component is injected (with injector,
    // or the engine's when empty), then it is activated. Inside a tree that is itself being built
    // the injection and activation are left to that tree. Null, with a log line, for a path that
    // is unsafe or unknown; a build or injection that throws leaves nothing behind and rethrows.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                            const Injector& injector = {});

private:
    Engine& m_Engine;
    std::map<std::string, Build, std::less<>> m_Builds;
    std::map<std::string, std::vector<Build>, std::less<>> m_Additions;
};

}  // namespace engine
