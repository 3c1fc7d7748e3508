/*
 * Prepares a grant before the ordinary chain sees it: missing course periods are reported, the
 * one-time price is credited, and then the item is activated as usual.
 */
#include "core/items/processors/PremiumItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IBalance.h"
#include "core/items/IExperience.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/IOneTimePaidItem.h"
#include "core/items/ITemporalItem.h"
#include "values/Assert.h"

namespace GameCore {

PremiumItemsProcessor::PremiumItemsProcessor(std::shared_ptr<IBalance> balance,
                                             std::shared_ptr<IExperience> experience,
                                             std::shared_ptr<IItemsProcessor> itemsProcessor)
    : m_Balance(std::move(balance)),
      m_Experience(std::move(experience)),
      m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_Balance.get());
    DebugUtils::Assert::IsNotNull(m_Experience.get());
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor.get());
}

void PremiumItemsProcessor::Activate(const ItemPtr& item) {
    if (const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item)) {
        const std::uint32_t done = m_Experience->GetPeriods(item->Name());
        // The periods are unsigned, so this test also keeps the subtraction from wrapping. With a
        // duration of 6 and 2 periods done, 4 are reported; with 6 or more done, nothing is.
        if (temporal->Duration() > done) {
            m_Experience->ReportItem(item->Name(), temporal->Duration() - done);
        }
    }
    if (const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item)) {
        m_Balance->Add(paid->OneTimePayment());
    }
    // Has to come last: a finished check further on, like the one in TemporalItemsProcessor, reads
    // the periods reported above.
    m_ItemsProcessor->Activate(item);
}

}  // namespace GameCore
