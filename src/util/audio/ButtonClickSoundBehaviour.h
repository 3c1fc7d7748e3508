/*
 * Turns pointer clicks on its object into the click sound, using an injected controller that may
 * be missing.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "frame/objects/Injectable.h"
#include "util/audio/SoundController.h"

namespace SoundUtils {

// The click sound of a selectable, only while it can be pressed.
class ButtonClickSoundBehaviour : public engine::Behaviour,
                                  public engine::widgets::IPointerClickHandler,
                                  public ProjectUtils::Injectable<ButtonClickSoundBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Quenby::Audio::SoundController>>;
    void Init(std::shared_ptr<Quenby::Audio::SoundController> controller) {
        m_Controller = std::move(controller);
    }

    // Set with the screen.
    engine::widgets::Selectable* m_Target = nullptr;

    // Skips the target check that OnPointerClick makes, so a direct call sounds whatever state the
    // target is in.
    void Play();
    // The event's data is not used; the target's state alone decides whether Play is called.
    void OnPointerClick(const engine::widgets::PointerEventData& e) override;

private:
    // Null when no controller was injected; Play then does nothing.
    std::shared_ptr<Quenby::Audio::SoundController> m_Controller;
};

}  // namespace SoundUtils
