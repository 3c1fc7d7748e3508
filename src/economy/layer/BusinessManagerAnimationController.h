#pragma once

#include <memory>
#include <string>

#include "core/loop/Ticker.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "engine/Behaviour.h"
#include "engine/animator/Animator.h"
#include "frame/objects/Injectable.h"

namespace BusinessSystem::UI {

// The worker of a bought business: busy through a run at the pace of its days, idle between runs,
// and still while the game is paused.
class BusinessManagerAnimationController final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<BusinessManagerAnimationController> {
public:
    enum class State : int { None = 0, Waiting = 1, Working = 2 };

    static constexpr std::string_view WorkingClip = "Worker_FullAnimation";
    static constexpr std::string_view WaitingClip = "Worker_Idle";
    // The working clip covers one run at this many frames a game day.
    static constexpr float ClipRate = 30.0f;

    using Inject = di::Deps<di::Optional<GameView::Ticker>, di::Optional<BusinessManager>>;
    void Init(di::Optional<GameView::Ticker> ticker, di::Optional<BusinessManager> manager);

    engine::Animator* Animator = nullptr;

    void SetBusinessName(const std::string& name);
    void UpdateState();
    State GetState() const { return m_State; }
    float GetTimeScale() const { return m_TimeScale; }

protected:
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    const Business* FindBusiness() const;
    void Run();
    double TickerScale() const { return m_Ticker ? m_Ticker->TimeScale() : 1.0; }

    std::shared_ptr<const GameView::Ticker> m_Ticker;
    std::shared_ptr<const BusinessManager> m_Manager;
    std::string m_Name;
    State m_State = State::None;
    float m_TimeScale = ClipRate;
};

}  // namespace BusinessSystem::UI
