#pragma once

#include <functional>

namespace ProjectUtils {

// The scene flow's openings that features below the flow ask for. Implemented by SceneTransfer:
// while a scene load runs, a new request loads nothing and only calls its completion.
class ISceneTransfer {
public:
    using Completion = std::function<void()>;

    virtual ~ISceneTransfer() = default;
    virtual void OpenGameScene(bool async, Completion completion = {}) = 0;
    virtual void OpenNewGameScene(bool async, Completion completion = {}) = 0;
    virtual void OpenGameOverScene(bool async, Completion completion = {}) = 0;
    // The won game's film; only the scene flow has it.
    virtual void OpenFinaleScene(bool async, Completion completion = {}) {}
};

}  // namespace ProjectUtils
