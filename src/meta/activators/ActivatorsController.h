#pragma once

#include <memory>
#include <vector>

#include "meta/activators/IActivatorsBlocker.h"
#include "meta/activators/IQuestActivator.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::RocketLogic {

// Switches every activator together: on exactly while no blocker is busy.
class ActivatorsController {
public:
    explicit ActivatorsController(std::vector<std::shared_ptr<IQuestActivator>> activators,
                                  std::vector<std::shared_ptr<IActivatorsBlocker>> blockers = {});
    ~ActivatorsController();
    ActivatorsController(const ActivatorsController&) = delete;
    ActivatorsController& operator=(const ActivatorsController&) = delete;

    // Only before Start.
    void AddBlocker(std::shared_ptr<IActivatorsBlocker> blocker);
    void AddRangeBlockers(const std::vector<std::shared_ptr<IActivatorsBlocker>>& blockers);
    void Start();
    // Every activator sees the opposite state and back, so hammers and fields follow a new design.
    void ForceUpdateStatus();

    bool IsActivatorsEnabled() const { return m_IsEnabled; }
    bool HasActiveBlockers() const { return !m_ActiveBlockers.empty(); }
    ServerCooldown::Notice<bool>& OnChangeActivity() { return m_OnChangeActivity; }

private:
    void OnBlockerChanged(IActivatorsBlocker* blocker, bool isActive);
    void UpdateStatus();
    void SetEnabled(bool value);

    std::vector<std::shared_ptr<IQuestActivator>> m_Activators;
    std::vector<std::shared_ptr<IActivatorsBlocker>> m_Blockers;
    std::vector<IActivatorsBlocker*> m_ActiveBlockers;
    std::vector<IActivatorsBlocker::ActivationChange::HandlerId> m_Subscriptions;
    ServerCooldown::Notice<bool> m_OnChangeActivity;
    bool m_IsEnabled = false;
    bool m_IsStarted = false;
};

}  // namespace Meta::RocketLogic
