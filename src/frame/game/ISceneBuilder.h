#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace ProjectUtils {

// The content of one scene, bound by the feature that owns its screens. The scene's objects are
// injected from the scene's own context once built. A scene without a bound builder is built
// bare (a title and the character).
class ISceneBuilder {
public:
    virtual ~ISceneBuilder() = default;
    virtual std::string_view SceneName() const = 0;
    virtual void Build(engine::Scene& scene) = 0;
};

}  // namespace ProjectUtils
