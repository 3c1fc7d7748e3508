/*
 * Passes each event to the handlers in the order they were added and decides whether a purchase
 * completes or rebuilds a quest. The grade must be marked as bought before PostUpgrade is called,
 * because the decision reads the live count.
 */
#include "meta/progress/MetaQuestDispatcher.h"

#include <algorithm>

namespace MetaSceneIntegration {

void MetaQuestDispatcher::AddHandler(std::shared_ptr<IMetaQuestHandler> handler) {
    // A null handler or one already in the list is ignored, so one handler never hears an event
    // twice.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void MetaQuestDispatcher::RemoveHandler(const std::shared_ptr<IMetaQuestHandler>& handler) {
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

void MetaQuestDispatcher::PostUpgrade(std::string_view questId, std::string_view upgradeId) {
    const std::uint32_t now = m_Progress->GetCompletedQuestsCount();
    // A first grade moves the count from 0 to 1 and completes; a second grade of that quest leaves
    // it at 1, and 1 < 1 makes it a rebuild.
    const bool completed = m_CompletedCount < now;
    for (const auto& handler : m_Handlers) {
        if (completed) {
            handler->DidComplete(questId, upgradeId);
        } else {
            handler->DidRebuild(questId, upgradeId);
        }
    }
    m_CompletedCount = now;
}

void MetaQuestDispatcher::PostFinishCooldown(std::string_view questId, std::string_view upgradeId) {
    for (const auto& handler : m_Handlers) {
        handler->DidFinishCooldown(questId, upgradeId);
    }
}

void MetaQuestDispatcher::PostFinishMeta() {
    for (const auto& handler : m_Handlers) {
        handler->DidFinishMeta();
    }
}

}  // namespace MetaSceneIntegration
