/*
 * Declares the controller that starts, shows and ends the wait for new energy. It reads the length
 * from the values, keeps the running time in the machine's timer and leaves the refill itself to
 * the refiller it points to. Two subscriptions made in Awake link it to the energy, so a refill
 * announced from elsewhere also closes the display.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/screen/CooldownProgressBehaviour.h"
#include "meta/vizorado/screen/EnergyRefiller.h"
#include "meta/vizorado/screen/VizoradoTimerLayerBehaviour.h"
#include "util/views/TimerBehaviour.h"

namespace VizoradoView {

// Runs the refill: an empty machine starts the countdown on the server clock and shows it; when
// the time is up, seen by the countdown or when the screen opens again, the machine fills up.
class VizoradoCooldownBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<VizoradoCooldownBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Vizorado::VizoradoValues>, di::Optional<Vizorado::Vizorado>,
                            di::Optional<Vizorado::VizoradoEnergy>>;
    void Init(di::Optional<Vizorado::VizoradoValues> values, di::Optional<Vizorado::Vizorado> machine,
              di::Optional<Vizorado::VizoradoEnergy> energy) {
        m_Values = std::move(values);
        m_Vizorado = std::move(machine);
        m_Energy = std::move(energy);
    }

    VizoradoTimerLayerBehaviour* TimerLayer = nullptr;
    engine::widgets::Text* TimerText = nullptr;
    // When null, the machine stays empty after the time is up, as StopAndRefill refills only
    // through it.
    EnergyRefiller* Refiller = nullptr;
    CooldownProgressBehaviour* Progress = nullptr;

    // Sets the machine's timer to the period and starts it; without a machine it returns before
    // showing the layer.
    void StartTimer(platform::TimeSpan period);
    void StopAndRefill();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnTick(platform::TimeSpan remaining);
    void ShowTime(platform::TimeSpan remaining, bool animate);
    void SetLayerShown(bool shown) {
        if (TimerLayer) {
            TimerLayer->Toggle(shown);
        }
    }

    std::shared_ptr<const Vizorado::VizoradoValues> m_Values;
    std::shared_ptr<Vizorado::Vizorado> m_Vizorado;
    std::shared_ptr<Vizorado::VizoradoEnergy> m_Energy;
    // Added to this game object in Awake and null until then, so StartTimer and StopAndRefill
    // check it.
    ProjectUtils::TimerBehaviour* m_Countdown = nullptr;
    engine::Subscription m_Empty;
    engine::Subscription m_Refilled;
};

}  // namespace VizoradoView
