/*
 * Ties the enabled state of a component to the counter of a shared guard. OnEnable and OnDisable
 * send opposite values through SetAvailable, so a full pair leaves the counter where it was.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/LocationGuard.h"

namespace GameView {

// While enabled, moves its location guard by one: up when m_IsAvailable, down when not.
class GuardLocationBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<GuardLocationBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>, std::vector<std::shared_ptr<LocationGuard>>>;
    void Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              std::vector<std::shared_ptr<LocationGuard>> guards);

    // Has to be set before Init, which looks the guard up by it just once.
    std::string m_Tag;
    // Must not change while enabled, or the disabling would repeat the first step instead of
    // undoing it.
    bool m_IsAvailable = false;

protected:
    void OnEnable() override { SetAvailable(m_IsAvailable); }
    void OnDisable() override { SetAvailable(!m_IsAvailable); }

private:
    void SetAvailable(bool value);

    std::shared_ptr<LocationGuard> m_Guard;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
