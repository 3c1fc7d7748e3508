#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "economy/model/BusinessManager.h"
#include "economy/offline/OfflineWork.h"
#include "economy/offline/OfflineWorkState.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveChecks.h"
#include "frame/session/ISessionHandler.h"

namespace BusinessSystem {

// Fixes the owed income at every pause from the mega-managed businesses and keeps it in the save,
// so a closed game is paid like a paused one.
class OfflineWorkSaveHandler final
    : public SaveSystem::RecordHandler<OfflineWorkSaveHandler, OfflineWorkState>,
      public ProjectUtils::ISessionHandler {
public:
    static constexpr std::string_view SaveKey = "BusinessOffline";

    using Inject = di::Deps<OfflineWork, BusinessManager>;
    OfflineWorkSaveHandler(std::shared_ptr<OfflineWork> work, std::shared_ptr<const BusinessManager> manager)
        : m_Work(std::move(work)), m_Manager(std::move(manager)) {}

    std::optional<OfflineWorkState> GetState() const {
        const double total = m_Manager->GetTotalOfflineIncome();
        if (total <= 0.0) {
            return std::nullopt;
        }
        return OfflineWorkState{ProjectUtils::BigNumber(total)};
    }
    // The businesses load first: what they earn offline is all a saved income can be, since every
    // save writes just that.
    void SetState(const std::optional<OfflineWorkState>& state) {
        const double saved = state ? state->BaseIncome.ToDouble() : 0.0;
        m_Work->Reset(ProjectUtils::BigNumber(SaveSystem::HoldAmount(saved, 0.0, m_Manager->GetTotalOfflineIncome())));
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_Work->Reset(); }

    void OnPauseSession() override {
        m_Work->Reset(ProjectUtils::BigNumber(m_Manager->GetTotalOfflineIncome()));
    }
    void OnResumeSession(ProjectUtils::SessionStatus) override {}

private:
    std::shared_ptr<OfflineWork> m_Work;
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem
