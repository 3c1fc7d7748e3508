#pragma once

#include <memory>
#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "core/queries/ICoreInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/navigation/IMetaQuestsInfo.h"
#include "shell/tasks/TaskDialogManager.h"

namespace GameView {

// After a job is taken: when that job has just completed the core game and the rocket is not
// finished yet, queues the "FinishGame" dialog.
class FinishGameDialogItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    static constexpr const char* DialogName = "FinishGame";

    using Inject = di::Deps<GameTasks::TaskDialogManager, GameCore::ICoreInfo, di::Optional<IMetaQuestsInfo>>;
    FinishGameDialogItemsProcessor(std::shared_ptr<GameTasks::TaskDialogManager> dialogManager,
                                   std::shared_ptr<const GameCore::ICoreInfo> coreInfo,
                                   di::Optional<IMetaQuestsInfo> metaInfo);

    const std::string& Category() const override;
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<GameTasks::TaskDialogManager> m_DialogManager;
    std::shared_ptr<const GameCore::ICoreInfo> m_CoreInfo;
    std::shared_ptr<IMetaQuestsInfo> m_MetaInfo;
    bool m_CoreIsCompleted = false;
};

}  // namespace GameView
