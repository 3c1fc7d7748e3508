/*
 * Answers whether the first business is completed, asking the manager afresh on each call.
 */
#include "core/guards/BusinessGuard.h"

#include <memory>
#include <string>

#include "core/payments/IBusinessManager.h"

namespace GameCore {

BusinessGuard::BusinessGuard(std::string tag,
                             std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager)
    : m_Tag(std::move(tag)), m_BusinessManager(std::move(businessManager)) {}

bool BusinessGuard::IsAvailable() const {
    return IsFirstBusinessBought(m_BusinessManager.get());
}

bool BusinessGuard::IsFirstBusinessBought(const PaymentsSystem::IBusinessManager* businessManager) {
    // The order matters: null is ruled out first, then an empty list, before index 0 is read.
    return businessManager != nullptr && businessManager->GetBusinessesCount() > 0 &&
           businessManager->IsCompleted(0);
}

}  // namespace GameCore
