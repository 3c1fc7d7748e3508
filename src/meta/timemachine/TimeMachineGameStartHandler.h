#pragma once

#include <memory>

#include "frame/game/IHardModeStarter.h"
#include "frame/game/ISceneTransfer.h"
#include "meta/timemachine/ITimeMachineHandler.h"

namespace TimeMachineSystem {

// Back in time: a hard-mode life, then the game scene. The starter and the transfer are held
// weakly: the starter's save processor holds the time machine's save handler, whose machine holds
// this handler through its dispatcher.
class TimeMachineGameStartHandler final : public ITimeMachineHandler {
public:
    TimeMachineGameStartHandler(std::shared_ptr<ProjectUtils::IHardModeStarter> starter,
                                std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer)
        : m_Starter(std::move(starter)), m_SceneTransfer(std::move(sceneTransfer)) {}

    void OnPerformed() override {}
    void OnActivated() override {
        if (const auto starter = m_Starter.lock()) {
            starter->StartInHardMode();
        }
        if (const auto sceneTransfer = m_SceneTransfer.lock()) {
            sceneTransfer->OpenGameScene(true);
        }
    }
    void OnFinished() override {}

private:
    std::weak_ptr<ProjectUtils::IHardModeStarter> m_Starter;
    std::weak_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
};

}  // namespace TimeMachineSystem
