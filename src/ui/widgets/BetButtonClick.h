/*
 * Ties a button's click to the casino bet sound; the controller arrives through Init and may be
 * absent.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "util/audio/SoundController.h"

// The casino's bet sound on its button.
class BetButtonClick final : public engine::Behaviour, public ProjectUtils::Injectable<BetButtonClick> {
public:
    using Inject = di::Deps<di::Optional<Quenby::Audio::SoundController>>;
    void Init(di::Optional<Quenby::Audio::SoundController> sound) { m_Sound = std::move(sound); }

protected:
    void Start() override;

private:
    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
    // Holds the subscription whose callback captures this; Start fills it only when a button was
    // found.
    engine::Subscription m_Clicked;
};
