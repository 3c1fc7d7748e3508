/*
 * Passes a question or a purchase along the links; the question stops at the first refusal, and an
 * empty chain refuses nothing.
 */
#include "collections/welfare/system/Activator.h"

#include <algorithm>

namespace WelfareSystem {

bool Activator::IsAvailable(const IService& item) const {
    return std::all_of(m_Activators.begin(), m_Activators.end(),
                       [&item](const std::shared_ptr<IActivator>& link) { return link->IsAvailable(item); });
}

// Availability is not asked here; callers check IsAvailable first.
void Activator::Activate(const IService& item) {
    for (const std::shared_ptr<IActivator>& link : m_Activators) {
        link->Activate(item);
    }
}

}  // namespace WelfareSystem
