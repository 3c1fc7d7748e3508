/*
 * Drives a cooldown from payment to delivery. Start activates the item, records the cooldown and
 * launches a per-frame wait; Finish, called by that wait, from outside or after loading, hands the
 * item over and returns to idle. The wait holds only a weak reference to the controller, so it
 * ends by itself once the controller is gone.
 */
#include "core/cooldown/CooldownController.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsCooldown {

CooldownController::CooldownController(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                       std::shared_ptr<ItemsProcessor> itemsProcessor,
                                       std::shared_ptr<Cooldown> cooldown,
                                       std::shared_ptr<ProjectUtils::Worker> worker)
    : m_UpdateDispatcher(std::move(updateDispatcher)),
      m_ItemsProcessor(std::move(itemsProcessor)),
      m_Cooldown(std::move(cooldown)),
      m_Worker(std::move(worker)) {
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Worker);
}

CooldownController::~CooldownController() = default;

void CooldownController::Start(std::string_view itemName, std::uint32_t seconds) {
    if (m_Cooldown->IsActive() || !m_Cooldown->IsAvailable()) {
        return;
    }
    // Read before the activation, so the recorded payment is the cost as it stood when the item
    // was started.
    const ProjectUtils::BigNumber cost = m_ItemsProcessor->GetActivationCost(itemName);
    // Nothing has been recorded yet, so a refusal leaves the cooldown idle.
    if (!m_ItemsProcessor->StartActivation(itemName)) {
        return;
    }
    m_Cooldown->Start(std::string(itemName), seconds, cost);
    StartWait();
    m_UpdateDispatcher->Post();
}

void CooldownController::Finish(std::string_view itemName) {
    if (m_Cooldown->IsActive() && m_Cooldown->GetItemName() == itemName) {
        Finish();
    }
}

void CooldownController::Finish() {
    if (!m_Cooldown->IsActive()) {
        return;
    }
    StopWait();
    // The chain still sees the running cooldown while it takes the item.
    m_ItemsProcessor->FinishActivation(m_Cooldown->GetItemName(), m_Cooldown->GetHeldPayment());
    // Only after the activation is finished: Reset clears the name and the held payment passed to
    // it.
    m_Cooldown->Reset();
    m_UpdateDispatcher->Post();
}

void CooldownController::OnLoaded() {
    if (!m_Cooldown->IsActive()) {
        return;
    }
    // A cooldown may have run out before the load, in which case the item is delivered at once.
    // Without a clock IsFinished is false, so the wait starts and keeps checking.
    if (m_Cooldown->IsFinished()) {
        Finish();
    } else if (!m_WorkHandle.IsRunning()) {
        StartWait();
    }
}

void CooldownController::OnRestarted() {
    StopWait();
}

void CooldownController::StartWait() {
    // The controller must be owned by a shared_ptr; otherwise the weak reference is empty and the
    // wait ends at its first check.
    m_WorkHandle = m_Worker->Start(Wait(weak_from_this()));
}

void CooldownController::StopWait() {
    // The handle is cleared first, so IsWaiting turns false even when the routine is left to end
    // by itself.
    const engine::RoutineHandle handle = std::exchange(m_WorkHandle, engine::RoutineHandle());
    if (!m_InWait && handle.IsRunning()) {
        m_Worker->Stop(handle);
    }
}

// Takes the weak pointer by value, so the copy lives in the coroutine across frames.
engine::Routine CooldownController::Wait(std::weak_ptr<CooldownController> self) {
    while (true) {
        {
            // The inner block releases this strong reference before the yield; held across it, the
            // sleeping routine would keep the controller alive.
            const std::shared_ptr<CooldownController> controller = self.lock();
            if (controller == nullptr) {
                co_return;
            }
            if (controller->m_Cooldown->IsFinished()) {
                controller->m_InWait = true;
                controller->Finish();
                controller->m_InWait = false;
                co_return;
            }
        }
        co_yield engine::NextFrame{};
    }
}

}  // namespace ItemsCooldown
