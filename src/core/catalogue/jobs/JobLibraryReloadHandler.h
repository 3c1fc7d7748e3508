#pragma once

#include <memory>

#include "core/catalogue/jobs/JobBalanceManager.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

// Puts the life's job variant in place before the core's records are loaded or reset, so it comes
// ahead of them in the save order. Writes nothing: the job table is never saved.
class JobLibraryReloadHandler final : public SaveSystem::ISaveHandler {
public:
    using Inject = di::Deps<JobBalanceManager>;

    explicit JobLibraryReloadHandler(std::shared_ptr<JobBalanceManager> balanceManager);

    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<JobBalanceManager> m_BalanceManager;
};

}  // namespace CoreItems
