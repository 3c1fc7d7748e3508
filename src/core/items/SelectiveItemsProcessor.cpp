/*
 * Sends an item to the processors chosen by its category, with one shared way of building the list
 * for activation, deactivation and restoring. Deactivation runs in the same order as activation,
 * not in reverse, so a processor that needs state which another one drops has to be added before
 * it.
 */
#include "core/items/SelectiveItemsProcessor.h"

#include <utility>

#include "values/Assert.h"

namespace GameCore {

void SelectiveItemsProcessor::AddProcessor(const std::string& category,
                                           std::shared_ptr<IItemsProcessor> processor) {
    DebugUtils::Assert::IsNotNull(processor.get());
    if (processor) {
        m_Processors[category].push_back(std::move(processor));
    }
}

void SelectiveItemsProcessor::AddProcessor(const std::vector<std::string>& categories,
                                           const std::shared_ptr<IItemsProcessor>& processor) {
    for (const std::string& category : categories) {
        // The categories share one processor object, so any state it keeps is common to them. A
        // category listed twice gets it twice and runs it twice per item.
        AddProcessor(category, processor);
    }
}

void SelectiveItemsProcessor::AddProcessor(std::shared_ptr<IItemsProcessor> processor) {
    DebugUtils::Assert::IsNotNull(processor.get());
    if (processor) {
        m_DefaultProcessors.push_back(std::move(processor));
    }
}

SelectiveItemsProcessor::List SelectiveItemsProcessor::Walk(std::string_view category) const {
    List walk;
    // A category with no processors of its own is no error: its items go through the default ones
    // alone.
    if (const auto it = m_Processors.find(category); it != m_Processors.end()) {
        walk = it->second;
    }
    walk.insert(walk.end(), m_DefaultProcessors.begin(), m_DefaultProcessors.end());
    return walk;
}

void SelectiveItemsProcessor::Activate(const ItemPtr& item) {
    if (!item) {
        return;
    }
    for (const auto& processor : Walk(item->Category())) {
        processor->Activate(item);
    }
}

void SelectiveItemsProcessor::Deactivate(const ItemPtr& item) {
    if (!item) {
        return;
    }
    for (const auto& processor : Walk(item->Category())) {
        processor->Deactivate(item);
    }
}

void SelectiveItemsProcessor::Restore(const ItemPtr& item) {
    if (!item) {
        return;
    }
    for (const auto& processor : Walk(item->Category())) {
        processor->Restore(item);
    }
}

}  // namespace GameCore
