#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/tasks/DialogTask.h"

namespace RewardSystem {

// One stars dialog in the queue: when its turn comes it opens and is handed the count.
class StarsTask final : public GameTasks::DialogTask {
public:
    static constexpr int TaskPriority = 2;

    StarsTask(std::shared_ptr<GameView::DialogManager> dialogManager, std::string dialogName,
              std::uint32_t starsCount)
        : DialogTask(std::move(dialogManager), std::move(dialogName), TaskPriority),
          m_StarsCount(starsCount) {}

    std::uint32_t StarsCount() const { return m_StarsCount; }

protected:
    void OnDialogOpened(engine::GameObject* dialogObject) override;

private:
    std::uint32_t m_StarsCount;
};

}  // namespace RewardSystem
