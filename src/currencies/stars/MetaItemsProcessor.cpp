/*
 * Turns the taking of a job into a grant for the job one place earlier in the catalogue.
 */
#include "currencies/stars/MetaItemsProcessor.h"

#include <utility>

#include "core/items/ItemsCategory.h"

namespace MetaIntegration {

MetaItemsProcessor::MetaItemsProcessor(di::Required<const CoreItems::JobLibrary> library,
                                       di::Required<IStarsItemProcessor> processor)
    : m_Library(std::move(library)),
      m_Processor(std::move(processor)),
      m_Category(ItemsDefinition::ItemsCategory::Job) {}

void MetaItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    // The first job and names outside the catalogue have no job before them.
    const int order = m_Library->GetOrder(item->Name());
    if (order <= 0) {
        return;
    }
    // Order 5 leads to the item at 4, and the check above keeps order - 1 from being negative
    // before the cast. Whether that job has a star, or has already given it, is left to the item
    // processor.
    m_Processor->ActivateItem(m_Library->GetItem(static_cast<std::size_t>(order - 1))->Name,
                              MissedStarAction);
}

}  // namespace MetaIntegration
