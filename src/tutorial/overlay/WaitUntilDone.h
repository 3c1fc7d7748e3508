#pragma once

#include "engine/AsyncOperation.h"

namespace Tutorial {

// Holds a step sequence until someone calls Done (the player continued, tapped the control).
class WaitUntilDone final : public engine::AsyncOperation {
public:
    void Done() { m_Done = true; }
    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Done ? 1.0f : 0.0f; }

private:
    bool m_Done = false;
};

}  // namespace Tutorial
