/*
 * Compares each refresh with the date and balance kept from the one before, and launches coins
 * when a month starts richer.
 */
#include "rewards/animation/RewardAnimationIncomeLauncherBehaviour.h"

namespace RewardSystem {

void RewardAnimationIncomeLauncherBehaviour::Init(di::Optional<AnimationLauncher> launcher,
                                                  di::Optional<GameCore::Calendar> calendar,
                                                  di::Optional<GameCore::IBalance> balance,
                                                  di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
    m_Launcher = std::move(launcher);
    m_Calendar = std::move(calendar);
    m_Balance = std::move(balance);
    m_Dispatcher = std::move(dispatcher);
}

void RewardAnimationIncomeLauncherBehaviour::UpdateView(bool animated) {
    if (!m_Calendar || !m_Balance) {
        return;
    }
    const GameCore::GameDate date = m_Calendar->GetCurrentDate();
    const ProjectUtils::BigNumber balance = m_Balance->Value();
    // The optionals are empty on the first refresh, which therefore only remembers. With 100 kept
    // from 31 January, 150 on 1 February flies, while an unchanged 100 does not.
    if (animated && m_Launcher && m_Source != nullptr && m_CurrentDate && m_CurrentBalance &&
        date != *m_CurrentDate && m_Calendar->IsBeginningOfMonth() && balance > *m_CurrentBalance) {
        m_Launcher->Launch(AnimationName::Coins, m_Source, 1.0f);
    }
    // Stored whether or not coins flew, so a second refresh on the same day finds no new date.
    m_CurrentDate = date;
    m_CurrentBalance = balance;
}

}  // namespace RewardSystem
