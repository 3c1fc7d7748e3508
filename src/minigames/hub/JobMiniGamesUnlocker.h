#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/hub/State.h"
#include "minigames/hub/UnlockByJobLevelInfo.h"

namespace MiniGames {

// Opens the games of every rule whose job stands at or before a job taken; leaving a job never
// locks a game. After a load it applies the rules to the jobs held, so that a record written under
// other rules or another job table gains what the held jobs allow.
class JobMiniGamesUnlocker final : public GameCore::ICategoryItemsProcessor,
                                   public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<UnlockByJobLevelInfo>>, State, CoreItems::JobLibrary,
                            GameCore::Inventory>;

    JobMiniGamesUnlocker(std::vector<std::shared_ptr<UnlockByJobLevelInfo>> rules, di::Required<State> state,
                         di::Required<const CoreItems::JobLibrary> jobs,
                         di::Required<const GameCore::Inventory> inventory);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override { TryToUnlock(item->Name()); }
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

    void OnLoaded() override;
    void OnRestarted() override {}

    void TryToUnlock(std::string_view jobName);

private:
    std::vector<std::shared_ptr<UnlockByJobLevelInfo>> m_Rules;
    std::shared_ptr<State> m_State;
    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
};

}  // namespace MiniGames
