/*
 * Keeps a list of the busy blockers and turns the activators on when it is empty, off when it is
 * not. Start fills the list from the blockers' present state and then subscribes to their changes.
 * From there OnBlockerChanged edits the list, and UpdateStatus compares it with m_IsEnabled so
 * that SetEnabled runs on a real switch. ForceUpdateStatus skips that comparison.
 */
#include "meta/activators/ActivatorsController.h"

#include <algorithm>
#include <stdexcept>

namespace Meta::RocketLogic {

ActivatorsController::ActivatorsController(std::vector<std::shared_ptr<IQuestActivator>> activators,
                                           std::vector<std::shared_ptr<IActivatorsBlocker>> blockers)
    : m_Activators(std::move(activators)), m_Blockers(std::move(blockers)) {}

ActivatorsController::~ActivatorsController() {
    // Subscription i belongs to blocker i: Start adds them in list order, and AddBlocker refuses
    // additions afterwards. Before Start there are no subscriptions and nothing is removed.
    for (std::size_t i = 0; i < m_Subscriptions.size(); ++i) {
        m_Blockers[i]->OnActivationChange().Remove(m_Subscriptions[i]);
    }
}

void ActivatorsController::AddBlocker(std::shared_ptr<IActivatorsBlocker> blocker) {
    if (m_IsStarted) {
        throw std::logic_error("blockers are added before the activators start");
    }
    m_Blockers.push_back(std::move(blocker));
}

void ActivatorsController::AddRangeBlockers(
    const std::vector<std::shared_ptr<IActivatorsBlocker>>& blockers) {
    for (const auto& blocker : blockers) {
        AddBlocker(blocker);
    }
}

void ActivatorsController::Start() {
    m_IsStarted = true;
    for (const auto& blocker : m_Blockers) {
        if (blocker->IsActiveBlocker() && std::find(m_ActiveBlockers.begin(), m_ActiveBlockers.end(),
                                                    blocker.get()) == m_ActiveBlockers.end()) {
            m_ActiveBlockers.push_back(blocker.get());
        }
    }
    for (const auto& blocker : m_Blockers) {
        m_Subscriptions.push_back(blocker->OnActivationChange().Add(
            [this](IActivatorsBlocker* source, bool isActive) { OnBlockerChanged(source, isActive); }));
    }
    // Runs after all busy blockers are gathered. If there is one, m_IsEnabled is already false, so
    // no call or notice goes out.
    UpdateStatus();
}

void ActivatorsController::OnBlockerChanged(IActivatorsBlocker* blocker, bool isActive) {
    const auto it = std::find(m_ActiveBlockers.begin(), m_ActiveBlockers.end(), blocker);
    if (isActive && it == m_ActiveBlockers.end()) {
        m_ActiveBlockers.push_back(blocker);
    } else if (!isActive && it != m_ActiveBlockers.end()) {
        m_ActiveBlockers.erase(it);
    }
    UpdateStatus();
}

void ActivatorsController::UpdateStatus() {
    if (m_IsEnabled && HasActiveBlockers()) {
        SetEnabled(false);
    } else if (!m_IsEnabled && !HasActiveBlockers()) {
        SetEnabled(true);
    }
}

void ActivatorsController::SetEnabled(bool value) {
    // Set before the calls, so an activator or listener that asks IsActivatorsEnabled gets the new
    // value.
    m_IsEnabled = value;
    for (const auto& activator : m_Activators) {
        activator->AllowActivation(value);
    }
    m_OnChangeActivity.Raise(value);
}

void ActivatorsController::ForceUpdateStatus() {
    // With activators on and no busy blocker this sends false, and the next line true; with
    // activators off and a busy blocker it sends true, then false. The detour is needed because
    // the hammer and the field ignore a repeated value.
    SetEnabled(!m_IsEnabled || HasActiveBlockers());
    SetEnabled(!HasActiveBlockers());
}

}  // namespace Meta::RocketLogic
