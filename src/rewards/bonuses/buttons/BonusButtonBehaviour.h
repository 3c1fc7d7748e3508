#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/culture/Culture.h"
#include "rewards/bonuses/buttons/IActivatedComponent.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace TimedBonusSystem {

// A free bonus's button on the main screen: the countdown while it runs, the collect text with a
// glow and the bright face while it is due, and nothing at all while it is unavailable or the main
// tutorial is still running (without a bound gate nothing waits for it). TBonus
// gives GetState() and GetTimer(), TFormatter Print(), TAction Perform().
template <class TBonus, class TFormatter, class TAction>
class BonusButtonBehaviour : public engine::Behaviour,
                             public ProjectUtils::IUpdateComponent,
                             public IActivatedComponent {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }
    // Each optional.
    engine::GameObject* Holder = nullptr;
    engine::widgets::Text* Label = nullptr;
    engine::GameObject* Glow = nullptr;
    engine::widgets::Image* Face = nullptr;
    std::string NormalSprite;
    std::string DisabledSprite;

    void UpdateView(bool) override {
        // Asked once: the state comes from the bonus's timer and the tutorial, which nothing
        // below changes.
        const auto state = GetState();
        if (Holder) {
            Holder->SetActive(state != decltype(state)::NotAvailable);
        }
        ShowText();
        SetLook(state);
        if (m_Timer) {
            m_Timer->UpdateTimer(state == decltype(state)::InProgress);
        }
    }
    bool IsActive() const override { return GetState() == decltype(GetState())::Collectable; }
    void Activate() {
        if (m_Action) {
            m_Action->Perform();
        }
    }

protected:
    void Initialize(std::shared_ptr<TFormatter> formatter, std::shared_ptr<TAction> action,
                    std::shared_ptr<TBonus> bonus,
                    std::shared_ptr<const RewardSystem::IMainTutorialGuard> guard) {
        m_Formatter = std::move(formatter);
        m_Action = std::move(action);
        m_Bonus = std::move(bonus);
        m_Guard = std::move(guard);
    }

    void Start() override {
        m_Timer = GetGameObject().template AddComponent<ProjectUtils::TimerBehaviour>();
        m_Timer->SetTimer([this] { return m_Bonus ? m_Bonus->GetTimer() : platform::TimeSpan::zero(); },
                          [this](platform::TimeSpan) { TickTimer(); });
        UpdateView(false);
    }

private:
    auto GetState() const {
        using State = decltype(m_Bonus->GetState());
        if (!m_Bonus || (m_Guard && !m_Guard->IsCompleted())) {
            return State::NotAvailable;
        }
        return m_Bonus->GetState();
    }

    void TickTimer() {
        ShowText();
        const auto state = GetState();
        if (state != decltype(state)::InProgress) {
            SetLook(state);
        }
    }
    void ShowText() {
        if (Label && m_Formatter) {
            Label->SetText(m_Formatter->Print());
        }
    }
    template <class TState>
    void SetLook(TState state) {
        const bool collectable = state == TState::Collectable;
        if (Glow) {
            Glow->SetActive(collectable);
        }
        if (Face) {
            Face->SetSprite(collectable ? NormalSprite : DisabledSprite);
        }
    }

    std::shared_ptr<TFormatter> m_Formatter;
    std::shared_ptr<TAction> m_Action;
    std::shared_ptr<TBonus> m_Bonus;
    std::shared_ptr<const RewardSystem::IMainTutorialGuard> m_Guard;
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
};

}  // namespace TimedBonusSystem
