#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/money/Balance.h"
#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace GameCore {

struct BestBalanceState {
    ProjectUtils::BigNumber BestBalanceInCurrentGame;
    ProjectUtils::BigNumber BestBalanceInAllGames;
};

SAVE_RECORD(BestBalanceState, BestBalanceInCurrentGame, BestBalanceInAllGames)

// The highest coins balance of this life and of all lives. The balance is sampled on every
// screen update, so a value held only between two updates is not seen.
class BestBalanceInfo final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    using Inject = di::Deps<Balance>;
    using Interfaces = di::Types<ProjectUtils::IUpdateDispatcher::IObserver>;

    explicit BestBalanceInfo(std::shared_ptr<const Balance> balance);

    ProjectUtils::BigNumber BestBalanceInCurrentGame() const { return m_BestBalanceInCurrentGame; }
    void SetBestBalanceInCurrentGame(ProjectUtils::BigNumber value) { m_BestBalanceInCurrentGame = value; }
    ProjectUtils::BigNumber BestBalanceInAllGames() const { return m_BestBalanceInAllGames; }
    void SetBestBalanceInAllGames(ProjectUtils::BigNumber value) { m_BestBalanceInAllGames = value; }

    void Reset(const BestBalanceState& state);
    BestBalanceState GetState() const { return {m_BestBalanceInCurrentGame, m_BestBalanceInAllGames}; }

    void OnUpdate() override;

private:
    std::shared_ptr<const Balance> m_Balance;
    ProjectUtils::BigNumber m_BestBalanceInCurrentGame;
    ProjectUtils::BigNumber m_BestBalanceInAllGames;
};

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
