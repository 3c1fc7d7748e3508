/*
 * Counts how long each hint has been ready and launches the first that reaches its cooldown.
 * Update feeds the nodes in binding order, and the launcher's completion handler later brings the
 * result back to the node that fired, where it sets the next cooldown.
 */
#include "tutorial/hints/HintsLaunchManager.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

HintsLaunchManager::HintsLaunchManager(std::shared_ptr<IHintsSequenceLauncher> launcher,
                                       std::vector<std::shared_ptr<IHintLaunchInfo>> launchInfo,
                                       std::function<bool()> wasPointerReleasedThisFrame)
    : m_Launcher(std::move(launcher)), m_WasPointerReleasedThisFrame(std::move(wasPointerReleasedThisFrame)) {
    DebugUtils::Assert::IsNotNull(m_Launcher);
    for (auto& info : launchInfo) {
        DebugUtils::Assert::IsNotNull(info);
        auto node = std::make_shared<Node>();
        node->LaunchInfo = std::move(info);
        m_Nodes.push_back(std::move(node));
    }
}

void HintsLaunchManager::Reset() {
    for (const auto& node : m_Nodes) {
        node->Reset();
    }
}

void HintsLaunchManager::Update(float deltaTime) {
    // Has to come before the availability check: a running hint also makes hints unavailable, and
    // the reset there would wipe the attempt counts.
    if (m_Launcher->IsRunning()) {
        return;
    }
    if (!m_Launcher->IsHintsAvailable() ||
        (m_WasPointerReleasedThisFrame && m_WasPointerReleasedThisFrame())) {
        Reset();
        return;
    }
    std::shared_ptr<Node> fired;
    for (const auto& node : m_Nodes) {
        if (node->Update(deltaTime)) {
            fired = node;
            break;
        }
    }
    if (!fired) {
        return;
    }
    for (const auto& node : m_Nodes) {
        // The fired node keeps its time until OnFinish. If the launcher doesn't know the name, no
        // finish comes and the node is due again on the next tick.
        if (node != fired) {
            node->Reset();
        }
    }
    // A weak pointer lets the handler outlive the manager and do nothing then.
    std::weak_ptr<Node> finished = fired;
    m_Launcher->StartSequence(fired->LaunchInfo->GetHintName(), [finished](bool fullyFinished) {
        if (auto node = finished.lock()) {
            node->OnFinish(fullyFinished);
        }
    });
}

bool HintsLaunchManager::Node::Update(float deltaTime) {
    if (!LaunchInfo->IsReady()) {
        Reset();
        return false;
    }
    ReadyDuration += deltaTime;
    return ReadyDuration >= LaunchInfo->GetCooldown(AttemptsCount);
}

void HintsLaunchManager::Node::Reset() {
    ReadyDuration = 0.0f;
    AttemptsCount = 0;
}

void HintsLaunchManager::Node::OnFinish(bool fullyFinished) {
    ReadyDuration = 0.0f;
    AttemptsCount = fullyFinished ? 0 : AttemptsCount + 1;
    LaunchInfo->OnFinish(fullyFinished);
}

}  // namespace Tutorial
