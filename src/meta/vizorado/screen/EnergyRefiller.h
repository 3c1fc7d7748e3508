/*
 * Restores the machine's energy and then posts an update through the dispatcher, so that views can
 * redraw from the new state. Both collaborators are optional and each is checked on its own. The
 * energy changes before the post, so even an update that ran at once would read the refilled
 * value.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoEnergy.h"

namespace VizoradoView {

// Fills the machine up and lets the screen show it.
class EnergyRefiller final : public engine::Behaviour, public ProjectUtils::Injectable<EnergyRefiller> {
public:
    using Inject =
        di::Deps<di::Optional<Vizorado::VizoradoEnergy>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<Vizorado::VizoradoEnergy> energy,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Energy = std::move(energy);
        m_Dispatcher = std::move(dispatcher);
    }

    void Refill() {
        if (m_Energy) {
            m_Energy->RefillEnergy();
        }
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }

private:
    std::shared_ptr<Vizorado::VizoradoEnergy> m_Energy;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace VizoradoView
