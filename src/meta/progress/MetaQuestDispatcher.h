#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/save/ISaveHandler.h"
#include "meta/progress/IMetaQuestHandler.h"
#include "meta/queries/QuestsProgressInfo.h"

namespace MetaSceneIntegration {

// Fans the quest events out in order. A bought grade is a completion when the count of quests
// with a bought grade grew since the last count, which is taken afresh after every load and new
// life so that the first purchase of a new rocket counts as one.
class MetaQuestDispatcher final : public SaveSystem::IPostSaveHandler {
public:
    explicit MetaQuestDispatcher(std::shared_ptr<const MetaGame::QuestsProgressInfo> progress)
        : m_Progress(std::move(progress)), m_CompletedCount(m_Progress->GetCompletedQuestsCount()) {}

    void AddHandler(std::shared_ptr<IMetaQuestHandler> handler);
    void RemoveHandler(const std::shared_ptr<IMetaQuestHandler>& handler);

    void PostUpgrade(std::string_view questId, std::string_view upgradeId);
    void PostFinishCooldown(std::string_view questId, std::string_view upgradeId);
    void PostFinishMeta();

    void OnLoaded() override { Recount(); }
    void OnRestarted() override { Recount(); }

private:
    void Recount() { m_CompletedCount = m_Progress->GetCompletedQuestsCount(); }

    std::shared_ptr<const MetaGame::QuestsProgressInfo> m_Progress;
    std::vector<std::shared_ptr<IMetaQuestHandler>> m_Handlers;
    std::uint32_t m_CompletedCount;
};

}  // namespace MetaSceneIntegration
