#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace GameView {

// Shows and hides one layer object; the waits are done once the change has played.
class IGameViewLayerAnimation {
public:
    virtual ~IGameViewLayerAnimation() = default;
    virtual void SetVisible(bool isVisible) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Show() = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Hide() = 0;
};

}  // namespace GameView
