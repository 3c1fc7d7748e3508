#pragma once

#include <functional>

namespace GameCollection {

// The garage and yacht scenes and the art bundle they are built from, as the collections reach
// them; the scene flow implements it. Without it no collection scene is ever open or available.
class ICollectionScenes {
public:
    using Completion = std::function<void()>;

    virtual ~ICollectionScenes() = default;
    virtual bool IsGarageSceneOpened() const = 0;
    virtual bool IsYachtSceneOpened() const = 0;
    // Asynchronously; the completion runs once the game scene is open.
    virtual void OpenGameScene(Completion completion) = 0;
    virtual void OpenGarageScene() = 0;
    virtual void OpenYachtScene() = 0;
    virtual bool IsResourcesAvailable() const = 0;
    // The art bundle's loading dialog; the completion runs once the bundle is held.
    virtual void OpenLoadingDialog(Completion completion) = 0;
};

}  // namespace GameCollection
