/*
 * Grants the whole reward at once and then plays it back part by part, so the show has no say in
 * what the player receives. Start() collects and fills the list of parts, and Update() drives the
 * phases over it: Showing, Flying, Waiting and back to Showing, or Done after the last part.
 * ShowPart() and LaunchPart() enter their phases and reset the elapsed time that the phases share.
 */
#include "rewards/bonuses/timed/TimedBonusDialogBehaviour.h"

#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/Style.h"

namespace TimedBonusSystem {

using RewardSystem::RewardAs;

void TimedBonusDialogBehaviour::Init(std::shared_ptr<TimedBonus> bonus,
                                     std::shared_ptr<TimedBonusActivator> activator,
                                     std::shared_ptr<RewardSystem::RewardFormatter> formatter,
                                     di::Optional<RewardSystem::AnimationLauncher> launcher,
                                     std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher) {
    m_Bonus = std::move(bonus);
    m_Activator = std::move(activator);
    m_Formatter = std::move(formatter);
    m_Launcher = std::move(launcher);
    m_Dispatcher = std::move(dispatcher);
}

void TimedBonusDialogBehaviour::Start() {
    // Activate() gives no result, so without this check the dialog could show a reward that was
    // never granted.
    if (!m_Bonus || !m_Activator || m_Bonus->GetState() != TimedBonusState::Collectable) {
        Close();
        return;
    }
    // Taken before the grant, so nothing the consumer or the handlers do can change what is shown.
    const RewardSystem::RewardPtr reward = m_Activator->GetReward();
    m_Activator->Activate();
    // A bundle is split one level deep: tickets with a star become two parts, a plain reward just
    // one.
    if (const auto bundle = RewardAs<RewardSystem::BundleReward>(reward)) {
        for (std::size_t i = 0; i < bundle->Count(); ++i) {
            m_Parts.push_back(bundle->GetReward(i));
        }
    } else if (reward) {
        m_Parts.push_back(reward);
    }
    m_Index = 0;
    ShowPart();
}

void TimedBonusDialogBehaviour::ShowPart() {
    // Also covers an empty list, which closes the dialog straight from Start().
    if (m_Index >= m_Parts.size()) {
        Close();
        return;
    }
    const RewardSystem::RewardPtr& part = m_Parts[m_Index];
    if (Label) {
        Label->SetText(m_Formatter ? m_Formatter->Print(part, RewardSystem::Style::SkipIcon) : std::string());
    }
    if (Icon.Image) {
        std::string sprite;
        if (RewardAs<RewardSystem::CoinsReward>(*part)) {
            sprite = Icon.Coins;
        } else if (RewardAs<RewardSystem::TicketsReward>(*part)) {
            sprite = Icon.Tickets;
        } else if (RewardAs<RewardSystem::StarsReward>(*part)) {
            sprite = Icon.Stars;
        }
        // A kind without a sprite name hides the image, so the icon of the previous part does not
        // linger.
        Icon.Image->SetSprite(sprite);
        Icon.Image->SetEnabled(!sprite.empty());
    }
    m_Phase = Phase::Showing;
    m_Elapsed = 0.0f;
}

void TimedBonusDialogBehaviour::LaunchPart() {
    // The update post goes out as the part leaves, not at the grant in Start().
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
    const RewardSystem::RewardPtr& part = m_Parts[m_Index];
    // Cleared for each part, then set for coins and stars alone: tickets fly without holding up
    // the next part.
    m_WaitForFlight = false;
    if (m_Launcher) {
        if (RewardAs<RewardSystem::CoinsReward>(*part)) {
            m_Launcher->Launch(RewardSystem::AnimationName::Coins, RewardAnimationSource, 1.0f);
            m_WaitForFlight = true;
        } else if (const auto* stars = RewardAs<RewardSystem::StarsReward>(*part)) {
            m_Launcher->Launch(RewardSystem::AnimationName::SlotsStars, RewardAnimationSource,
                               static_cast<float>(stars->Count()));
            m_WaitForFlight = true;
        } else if (const auto* tickets = RewardAs<RewardSystem::TicketsReward>(*part)) {
            m_Launcher->Launch(RewardSystem::AnimationName::SlotsTickets, RewardAnimationSource,
                               static_cast<float>(tickets->Count()));
        }
    }
    m_Phase = Phase::Flying;
    m_Elapsed = 0.0f;
}

// With tickets and a star, the tickets launch after 1 second, the star appears about 1.5 seconds
// after that and launches a second later; the dialog closes when its flight ends.
void TimedBonusDialogBehaviour::Update(float deltaTime) {
    m_Elapsed += deltaTime;
    switch (m_Phase) {
        case Phase::Showing:
            if (m_Elapsed >= ShowSeconds) {
                LaunchPart();
            }
            break;
        case Phase::Flying:
            // When there is no flight to wait for, this phase lasts a single update.
            if (m_WaitForFlight && m_Launcher && m_Launcher->IsAnimating()) {
                break;
            }
            ++m_Index;
            // With two parts the index goes from 0 to 1 and waits, then from 1 to 2, where the
            // dialog is done.
            m_Phase = m_Index < m_Parts.size() ? Phase::Waiting : Phase::Done;
            m_Elapsed = 0.0f;
            if (m_Phase == Phase::Done) {
                Close();
            }
            break;
        case Phase::Waiting:
            if (m_Elapsed >= NextPartSeconds) {
                ShowPart();
            }
            break;
        case Phase::Done:
            break;
    }
}

void TimedBonusDialogBehaviour::Close() {
    // Set before the presenter is asked, so further updates do nothing even if the dialog stays
    // alive for a while.
    m_Phase = Phase::Done;
    if (Presenter) {
        Presenter->Close();
    }
}

}  // namespace TimedBonusSystem
