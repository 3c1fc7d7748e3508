#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace GameView {

// Instant or animated visibility of a panel or a background. Show and Hide give what ends with
// their animation, or none when there is nothing to wait for.
class IVisibilityAnimation {
public:
    virtual ~IVisibilityAnimation() = default;
    virtual void SetVisible(bool isVisible) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Show() = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Hide() = 0;
};

}  // namespace GameView
