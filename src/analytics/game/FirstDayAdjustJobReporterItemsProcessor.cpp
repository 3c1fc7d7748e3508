/*
 * Turns an activated job into a lower-case milestone name and sends the Adjust event whose token
 * is filed under it.
 */
#include "analytics/game/FirstDayAdjustJobReporterItemsProcessor.h"

#include <cctype>

#include "core/items/ItemsCategory.h"

namespace Statistics {

FirstDayAdjustJobReporterItemsProcessor::FirstDayAdjustJobReporterItemsProcessor(
    std::shared_ptr<AdjustService> adjustService, Tokens tokens)
    : m_AdjustService(std::move(adjustService)),
      m_Tokens(std::move(tokens)),
      m_Category(ItemsDefinition::ItemsCategory::Job) {}

void FirstDayAdjustJobReporterItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    if (!item || !m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    // Job4.5 becomes "get_job4.5", the form the token map must use for its keys.
    std::string name = "get_" + item->Name();
    for (char& c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, and char may be signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto token = m_Tokens.find(name);
    if (token == m_Tokens.end()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = token->second;
    m_AdjustService->Client().TrackEvent(event);
}

}  // namespace Statistics
