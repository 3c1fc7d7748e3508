/*
 * Keeps two flags, spinning and winning animation, and recomputes the whole button whenever one of
 * them is set. The reels and the win panel report their phases through the On methods, while
 * UpdateView covers changes from outside, such as in what the player can afford.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/SpinController.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace SlotsView {

// The spin button's three looks: spin (while a spin is affordable), stop while the reels run, and
// off while a win is shown.
class SlotsSpinButtonBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::IUpdateComponent,
                                       public ProjectUtils::Injectable<SlotsSpinButtonBehaviour> {
public:
    static constexpr std::string_view SpinKey = "GUI/Spin";
    static constexpr std::string_view StopKey = "GUI/Stop";

    using Inject = di::Deps<di::Optional<SpinController>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<SpinController> controller, di::Optional<LocalizationUtils::Localization> localization) {
        m_Controller = std::move(controller);
        m_Localization = std::move(localization);
    }

    // Set with the screen.
    ProjectUtils::ButtonWithStatesBehaviour* Button = nullptr;

    // Spinning outranks the winning animation: while this flag is set the button stays on and
    // reads stop.
    void OnStartSpinning() { Set(m_IsSpinning, true); }
    void OnStopSpinning() { Set(m_IsSpinning, false); }
    // Needs a matching OnFinishWinningAnimation, or the button stays off until the next spin
    // starts.
    void OnStartWinningAnimation() { Set(m_IsWinningAnimation, true); }
    void OnFinishWinningAnimation() { Set(m_IsWinningAnimation, false); }
    bool IsWinningAnimation() const { return m_IsWinningAnimation; }

    // The argument is ignored, since the state is worked out afresh from the flags and the
    // controller.
    void UpdateView(bool) override { UpdateButton(); }
    void UpdateButton();

protected:
    void Start() override { UpdateButton(); }

private:
    // Takes the flag by reference so that no change can skip the redraw.
    void Set(bool& flag, bool value) {
        flag = value;
        UpdateButton();
    }

    // Null when not injected; the button is then on only during a spin.
    std::shared_ptr<const SpinController> m_Controller;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    bool m_IsSpinning = false;
    bool m_IsWinningAnimation = false;
};

}  // namespace SlotsView
