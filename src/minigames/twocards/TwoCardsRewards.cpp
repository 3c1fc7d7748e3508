/*
 * Works out what a won two-cards game pays, describes it for display and grants it. RewardProvider
 * builds a reward object without touching any balance, while the processors pay first and then
 * open a dialog or post an update where those services are present. Both paths use RewardBooster
 * and, for coins, CoinsRewardCalculator, so the described and granted amounts agree as long as
 * income and booster do not change in between. StatisticsReporter stands apart and logs finished
 * games.
 */
#include "minigames/twocards/TwoCardsRewards.h"

#include "boosters/model/BoosterNames.h"
#include "core/money/Balance.h"
#include "minigames/hub/GamesNames.h"
#include "rewards/bonuses/view/CoinsRewardDialogBehaviour.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/ITicketsRewardDialog.h"
#include "values/Assert.h"

namespace TwoCardIntegration {

using MiniGames::GamesNames;
using ProjectUtils::BigNumber;

CoinsRewardCalculator::CoinsRewardCalculator(std::function<BigNumber()> monthlyJobIncome, BigNumber minReward,
                                             double multiplier)
    : m_MonthlyJobIncome(std::move(monthlyJobIncome)), m_MinReward(minReward), m_Multiplier(multiplier) {
    // A zero minimum would leave a jobless character with no reward, and a zero multiplier would
    // cancel the income.
    DebugUtils::Assert::IsTrue(minReward != BigNumber(0) && multiplier != 0.0);
}

BigNumber CoinsRewardCalculator::CalculateRewardAmount() const {
    // An empty income function counts as zero income.
    const BigNumber amount = (m_MonthlyJobIncome ? m_MonthlyJobIncome() : BigNumber(0)) * m_Multiplier;
    // With a minimum of 5000 and a multiplier of 5, an income of 800 makes 4000 and pays 5000,
    // while 3000 pays 15000.
    return amount > m_MinReward ? amount : m_MinReward;
}

bool RewardBooster::IsActive(std::string_view gameName) const {
    // The car is ruled out before the booster manager is asked; without a manager nothing is
    // boosted.
    return gameName != GamesNames::TwoCardsCar && m_Boosters &&
           m_Boosters->IsActive(GameBoosters::BoosterNames::TwoCardsX10);
}

TwoCardsReward RewardProvider::GetReward(std::string_view gameName) const {
    const bool boosted = m_Booster->IsActive(gameName);
    // One reading of the booster decides both the amount and the flag, so the two cannot disagree.
    return {GetReward(gameName, boosted ? 10 : 1), boosted};
}

RewardSystem::RewardPtr RewardProvider::GetReward(std::string_view gameName, std::uint32_t multiplier) const {
    if (gameName == GamesNames::TwoCardsCoins) {
        // The multiplier applies after the minimum: an income of 800 boosted gives 5000 * 10 =
        // 50000, not 4000 * 10.
        return std::make_shared<RewardSystem::CoinsReward>(m_Calculator->CalculateRewardAmount() *
                                                           static_cast<double>(multiplier));
    }
    if (gameName == GamesNames::TwoCardsStars) {
        return std::make_shared<RewardSystem::StarsReward>(multiplier);
    }
    if (gameName == GamesNames::TwoCardsTickets) {
        return std::make_shared<RewardSystem::TicketsReward>(RewardTicketsProcessor::RewardValue *
                                                             multiplier);
    }
    // The car and unknown names get an empty reward object rather than a null pointer.
    return std::make_shared<RewardSystem::EmptyReward>();
}

RewardCoinsProcessor::RewardCoinsProcessor(std::shared_ptr<GameCore::Balance> balance,
                                           di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                           di::Optional<GameView::DialogManager> dialogs,
                                           std::shared_ptr<CoinsRewardCalculator> calculator,
                                           std::shared_ptr<RewardBooster> booster)
    : m_Balance(std::move(balance)),
      m_UpdateDispatcher(std::move(updateDispatcher)),
      m_Dialogs(std::move(dialogs)),
      m_Calculator(std::move(calculator)),
      m_Booster(std::move(booster)) {}

void RewardCoinsProcessor::OnReward() {
    const BigNumber amount = m_Calculator->CalculateRewardAmount() *
                             static_cast<double>(m_Booster->GetRewardMultiplier(GamesNames::TwoCardsCoins));
    // Paid before the dialog is tried, so the coins arrive even when no dialog can be opened.
    m_Balance->Add(amount);
    if (m_Dialogs) {
        if (auto* dialog = m_Dialogs->Open<GameView::CoinsRewardDialogBehaviour>(TicketsPopupName)) {
            dialog->SetCoinsCount(amount);
        }
    }
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

std::uint32_t RewardStarsProcessor::GetRewardValue() const {
    return RewardValue * m_Booster->GetRewardMultiplier(GamesNames::TwoCardsStars);
}

void RewardStarsProcessor::OnReward() {
    m_Stars->ActivateStars(StarsActionName, GetRewardValue());
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

std::uint32_t RewardTicketsProcessor::GetRewardValue() const {
    return RewardValue * m_Booster->GetRewardMultiplier(GamesNames::TwoCardsTickets);
}

void RewardTicketsProcessor::OnReward() {
    // Read once, so that the dialog shows the very count that was paid even if the booster runs
    // out meanwhile.
    const std::uint32_t count = GetRewardValue();
    m_Tickets->ActivateTickets(TicketsActionName, count);
    if (m_Dialogs) {
        if (auto* dialog = m_Dialogs->Open<GameView::ITicketsRewardDialog>(TicketsPopupName)) {
            dialog->SetTicketsCount(count);
        }
    }
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

void StatisticsReporter::OnGameFinished(std::string_view gameName, bool success) {
    std::string_view name;
    if (gameName == GamesNames::TwoCardsStars) {
        name = "cards_stars";
    } else if (gameName == GamesNames::TwoCardsTickets) {
        name = "cards_tickets";
    }
    // A name still empty here marks a game without an event of its own.
    if (name.empty() || !m_Reporter) {
        return;
    }
    m_Reporter->LogEvent(name, {{"Result", success}});
}

}  // namespace TwoCardIntegration
