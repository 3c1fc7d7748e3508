#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoValues.h"

namespace VizoradoView {

// The machine's tap area: a press pays one tap, and a held finger taps again after a short delay
// and then at the machine's auto-tap rate, until it lifts or the energy runs out.
class VizoradoClickDetector final : public engine::Behaviour,
                                    public engine::widgets::IPointerDownHandler,
                                    public engine::widgets::IPointerUpHandler,
                                    public ProjectUtils::Injectable<VizoradoClickDetector> {
public:
    static constexpr float HoldDelay = 0.4f;

    using Inject =
        di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>, di::Optional<Vizorado::VizoradoEnergy>,
                 di::Optional<Vizorado::VizoradoBalanceIncreaser>, di::Optional<Vizorado::VizoradoValues>>;
    void Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              di::Optional<Vizorado::VizoradoEnergy> energy,
              di::Optional<Vizorado::VizoradoBalanceIncreaser> increaser,
              di::Optional<Vizorado::VizoradoValues> values);

    // A paid tap.
    engine::Event<> ClickEvent;
    // A tap to show.
    engine::Event<> AnimationEvent;

    void OnPointerDown(const engine::widgets::PointerEventData& e) override;
    void OnPointerUp(const engine::widgets::PointerEventData& e) override;
    // For a plain button: one tap, no hold.
    void SingleTap();
    void HandleAnimation() { AnimationEvent.Invoke(); }
    float GetUpdatePeriod() const;
    bool IsHolding() const { return m_Hold.IsRunning(); }

private:
    static engine::Routine HoldRoutine(VizoradoClickDetector* self);
    bool HasEnergy() const { return m_Energy && m_Energy->HasEnergy(); }
    void HandleIncome();
    void StopHold();

    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<Vizorado::VizoradoEnergy> m_Energy;
    std::shared_ptr<Vizorado::VizoradoBalanceIncreaser> m_Increaser;
    std::shared_ptr<const Vizorado::VizoradoValues> m_Values;
    engine::Subscription m_Empty;
    engine::RoutineHandle m_Hold;
};

}  // namespace VizoradoView
