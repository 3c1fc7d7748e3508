/*
 * Runs a spin from draw to payout, with the presence of m_Symbols as the running flag. Starting
 * fixes the bet, draws the symbols and takes the stake; finishing or cancelling evaluates that
 * stored result, clears the state and hands the reward to the balance.
 */
#include "minigames/slots/model/SpinController.h"

namespace SlotsView {

SpinController::SpinController(di::Required<IBalance> balance, di::Required<SlotsView::Bet> bet,
                               di::Required<IGenerator> generator, di::Required<const IReward> reward)
    : m_Balance(std::move(balance)),
      m_Bet(std::move(bet)),
      m_Generator(std::move(generator)),
      m_Reward(std::move(reward)) {}

bool SpinController::IsAvailable() const {
    return !IsRunning() && m_Balance->IsAvailable(m_Bet->CurrentValue());
}

bool SpinController::IsWinning() const {
    return IsRunning() && m_Reward->IsWinning(*m_Symbols);
}

std::optional<SpinSymbols> SpinController::Start(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    if (!IsAvailable()) {
        return std::nullopt;
    }
    return DoStart(slotsCount, symbolsCount);
}

// Does not check availability, so the caller must have done so; a call during a spin would replace
// its symbols.
SpinSymbols SpinController::DoStart(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    // Copied because the limits can move the current bet during the spin, while the reward must
    // match the stake taken.
    m_ActiveBet = m_Bet->CurrentValue();
    m_Symbols = m_Generator->Generate(slotsCount, symbolsCount);
    m_Balance->Bet(m_ActiveBet);
    return *m_Symbols;
}

bool SpinController::Finish() {
    return IsRunning() && DoFinish();
}

// Needs a running spin, as it dereferences the symbols unchecked.
bool SpinController::DoFinish() {
    const bool isWinning = m_Reward->IsWinning(*m_Symbols);
    RewardPtr reward = isWinning ? m_Reward->Evaluate(m_ActiveBet, *m_Symbols) : nullptr;
    // Evaluation needs the symbols and the bet, so the reset follows it. It precedes the payout so
    // that code reached from there finds the controller idle.
    ResetState();
    m_Balance->Reward(isWinning, std::move(reward));
    return isWinning;
}

void SpinController::Cancel() {
    if (!IsRunning()) {
        return;
    }
    const bool isWinning = m_Reward->IsWinning(*m_Symbols);
    RewardPtr reward = isWinning ? m_Reward->Evaluate(m_ActiveBet, *m_Symbols) : nullptr;
    ResetState();
    m_Balance->Settle(isWinning, std::move(reward));
}

RewardPtr SpinController::GetReward() const {
    return IsWinning() ? m_Reward->Evaluate(m_ActiveBet, *m_Symbols) : nullptr;
}

void SpinController::ResetState() {
    m_Symbols.reset();
    m_ActiveBet = ProjectUtils::BigNumber::Zero;
}

}  // namespace SlotsView
