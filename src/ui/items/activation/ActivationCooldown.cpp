/*
 * Answers a tap's questions about the cooldown by joining the category rule, the item's duration
 * and the running cooldown. It has no state of its own: StartCooldown changes the shared
 * controller, and IsActive reads that same controller.
 */
#include "ui/items/activation/ActivationCooldown.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsViewIntegration {

ActivationCooldown::ActivationCooldown(std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
                                       std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                                       std::shared_ptr<const ItemsCooldown::IDurationInfo> duration)
    : m_Cooldown(std::move(cooldown)), m_Info(std::move(info)), m_Duration(std::move(duration)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Info);
    DebugUtils::Assert::IsNotNull(m_Duration);
}

bool ActivationCooldown::HasCooldown(const ItemsView::Item& item) const {
    return m_Info->HasCooldownForCategory(item.Category()) &&
           m_Duration->GetCooldownDuration(item.Name()) != 0;
}

bool ActivationCooldown::IsActive(const ItemsView::Item& item) const {
    // The controller is asked without an item name, so while Food1 cools down this is true for
    // Accommodation1 too, but not for a job.
    return HasCooldown(item) && m_Cooldown->IsActive();
}

void ActivationCooldown::StartCooldown(const ItemsView::Item& item) {
    m_Cooldown->Start(item.Name(), m_Duration->GetCooldownDuration(item.Name()));
}

}  // namespace ItemsViewIntegration
