#pragma once

namespace MetaGame {

// Opens the meta scene; the scene flow implements it.
class IMetaSceneOpener {
public:
    virtual ~IMetaSceneOpener() = default;
    virtual void OpenMetaScene() = 0;
};

}  // namespace MetaGame
