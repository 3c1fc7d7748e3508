/*
 * Answers each marker question by passing it on to the spaceport builder or to the quests'
 * availability info. Nothing is cached here, so each answer is as current as the object behind it.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/queries/QuestsAvailabilityInfo.h"
#include "meta/spaceport/SpacePortBuilder.h"
#include "shell/navigation/IMetaMarkersInfo.h"

namespace SpacePortDialog {

// The spaceport and the new quests as the main screen's "Meta" marker asks for them.
class MetaMarkersInfo final : public GameView::IMetaMarkersInfo {
public:
    using Inject = di::Deps<SpacePortBuilder, MetaGame::QuestsAvailabilityInfo>;
    // Both sources are required, as the queries below use them without a null check.
    MetaMarkersInfo(di::Required<const SpacePortBuilder> builder,
                    di::Required<const MetaGame::QuestsAvailabilityInfo> quests)
        : m_Builder(std::move(builder)), m_Quests(std::move(quests)) {}

    bool IsBuildingAvailable() const override { return m_Builder->IsBuildingAvailable(); }
    bool IsBuildingFinished() const override { return m_Builder->IsBuildingFinished(); }
    bool IsBuildingConfirmed() const override { return m_Builder->IsBuildingConfirmed(); }
    bool HasAvailableNewQuests() const override { return m_Quests->HasAvailableNewQuests(); }

private:
    // Held as pointers to const, so the markers can ask about the building and quests but not
    // change them.
    std::shared_ptr<const SpacePortBuilder> m_Builder;
    std::shared_ptr<const MetaGame::QuestsAvailabilityInfo> m_Quests;
};

}  // namespace SpacePortDialog
