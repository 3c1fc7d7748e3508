#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the best balances under "BestBalance"; a new life (a bankruptcy too) starts this life's
// record from 0 and keeps the all-lives one.
class BestBalanceSaveHandler final
    : public SaveSystem::RecordHandler<BestBalanceSaveHandler, BestBalanceState> {
public:
    static constexpr std::string_view SaveKey = "BestBalance";

    using Inject = di::Deps<BestBalanceInfo>;

    explicit BestBalanceSaveHandler(std::shared_ptr<BestBalanceInfo> info);

    BestBalanceState GetState() const { return m_Info->GetState(); }
    void SetState(const std::optional<BestBalanceState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<BestBalanceInfo> m_Info;
};

}  // namespace GameCore
