#pragma once

#include <memory>

#include "core/best/BestBalanceState.h"
#include "core/money/Balance.h"
#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "values/BigNumber.h"

namespace GameCore {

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

}  // namespace GameCore
