/*
 * Undoes a running activation in two steps, the refund through the items processor and then the
 * reset of the cooldown.
 */
#include "core/cooldown/QuitJobHandler.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsCooldown {

QuitJobHandler::QuitJobHandler(std::shared_ptr<Cooldown> cooldown,
                               std::shared_ptr<ItemsProcessor> itemsProcessor)
    : m_Cooldown(std::move(cooldown)), m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

void QuitJobHandler::OnQuit(std::string_view) {
    if (m_Cooldown->IsActive()) {
        // The name and the held amount are read from the cooldown, so this must come before Reset
        // makes it idle.
        m_ItemsProcessor->CancelActivation(m_Cooldown->GetItemName(), m_Cooldown->GetHeldPayment());
    }
    m_Cooldown->Reset();
}

}  // namespace ItemsCooldown
