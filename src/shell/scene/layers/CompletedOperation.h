#pragma once

#include "engine/AsyncOperation.h"

namespace GameView {

// A wait that is already over.
class CompletedOperation final : public engine::AsyncOperation {
public:
    bool IsDone() const override { return true; }
    float GetProgress() const override { return 1.0f; }
};

}  // namespace GameView
