/*
 * Gives a button a single action that passes through to the injected booster.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/lifetime/LifeTimeBooster.h"

namespace GameView {

// The dialog's booster button.
class LifeTimeBoosterBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<LifeTimeBoosterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LifeTimeBooster>>;
    void Init(di::Optional<LifeTimeBooster> booster) { m_Booster = std::move(booster); }

    // Without a booster the press does nothing, so the button also works in a container that has
    // none bound.
    void Activate() {
        if (m_Booster) {
            m_Booster->Activate();
        }
    }

private:
    std::shared_ptr<LifeTimeBooster> m_Booster;
};

}  // namespace GameView
