/*
 * Turns purchases and the end of the rocket into statistics events, using the configuration order
 * to number the parts. Completions and rebuilds are reported alike, so the event itself does not
 * tell them apart. Finished cooldowns are ignored, and without a reporter nothing is sent.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/session/IReporter.h"
#include "meta/progress/IMetaQuestHandler.h"
#include "meta/queries/QuestsOrderInfo.h"

namespace MetaSceneIntegration {

// "rocket" with the part bought as "Part<quest>.<grade>" counted from 1, and "WinGame" at the launch.
class QuestsStatisticsReporter final : public IMetaQuestHandler {
public:
    QuestsStatisticsReporter(std::shared_ptr<const MetaGame::QuestsOrderInfo> order,
                             std::shared_ptr<Statistics::IReporter> reporter)
        : m_Order(std::move(order)), m_Reporter(std::move(reporter)) {}

    void DidComplete(std::string_view questId, std::string_view upgradeId) override {
        Report(questId, upgradeId);
    }
    void DidRebuild(std::string_view questId, std::string_view upgradeId) override {
        Report(questId, upgradeId);
    }
    void DidFinishCooldown(std::string_view, std::string_view) override {}
    void DidFinishMeta() override {
        if (m_Reporter) {
            m_Reporter->LogEvent("WinGame", {});
        }
    }

private:
    void Report(std::string_view questId, std::string_view upgradeId) {
        const int quest = m_Order->GetQuestOrder(questId);
        // The grade is looked up only for a known quest, and an unknown quest takes the same exit
        // as an unknown grade.
        const int upgrade = quest == MetaGame::QuestsOrderInfo::NotFound
                                ? MetaGame::QuestsOrderInfo::NotFound
                                : m_Order->GetUpgradeOrder(questId, upgradeId);
        if (upgrade == MetaGame::QuestsOrderInfo::NotFound || !m_Reporter) {
            return;
        }
        // Orders count from 0 and the report from 1: Body2, second grade of the second quest, has
        // orders 1 and 1 and is sent as "Part2.2".
        m_Reporter->LogEvent(
            "rocket", {{"part", "Part" + std::to_string(quest + 1) + "." + std::to_string(upgrade + 1)}});
    }

    std::shared_ptr<const MetaGame::QuestsOrderInfo> m_Order;
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace MetaSceneIntegration
