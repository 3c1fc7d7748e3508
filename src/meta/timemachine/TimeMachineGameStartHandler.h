#pragma once

#include <memory>

#include "frame/game/IHardModeStarter.h"
#include "frame/game/ISceneTransfer.h"
#include "meta/timemachine/ITimeMachineHandler.h"

namespace TimeMachineSystem {

// Back in time: a hard-mode life, then the game scene.
class TimeMachineGameStartHandler final : public ITimeMachineHandler {
public:
    TimeMachineGameStartHandler(std::shared_ptr<ProjectUtils::IHardModeStarter> starter,
                                std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer)
        : m_Starter(std::move(starter)), m_SceneTransfer(std::move(sceneTransfer)) {}

    void OnPerformed() override {}
    void OnActivated() override {
        if (m_Starter) {
            m_Starter->StartInHardMode();
        }
        if (m_SceneTransfer) {
            m_SceneTransfer->OpenGameScene(true);
        }
    }
    void OnFinished() override {}

private:
    std::shared_ptr<ProjectUtils::IHardModeStarter> m_Starter;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
};

}  // namespace TimeMachineSystem
