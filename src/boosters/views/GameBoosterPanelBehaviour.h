#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/IBoosterIndicatorsSet.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "util/views/IUpdateComponent.h"

namespace GameBoosters {

// The running timed boosters on the main screen: one indicator each, in the set's order, the first
// column filled first and the others after it. An indicator leaves when its booster runs out and
// the first of the other columns moves up into its place.
class GameBoosterPanelBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::IUpdateComponent,
                                        public ProjectUtils::Injectable<GameBoosterPanelBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }
    struct IndicatorContainer {
        engine::GameObject* FirstColumn = nullptr;
        int MaxElementsCountInFirstColumn = 0;
        engine::GameObject* OtherColumns = nullptr;
    };

    using Inject = di::Deps<IBoosterIndicatorsSet, ProjectUtils::IGameObjectFactory>;
    void Init(di::Optional<IBoosterIndicatorsSet> indicators,
              di::Optional<ProjectUtils::IGameObjectFactory> factory) {
        m_Indicators = std::move(indicators);
        m_Factory = std::move(factory);
    }

    // The resource path of the indicator's template.
    std::string IndicatorTemplate;
    IndicatorContainer Container;

    void UpdateView(bool animated) override;

    // The shown indicator of the booster, or null.
    GameBoosterIndicatorBehaviour* Find(const std::string& name) const;

private:
    void Place(engine::GameObject& indicator);
    void OnExpired(const std::shared_ptr<IBoosterIndicator>& indicator);
    void Pack();

    std::shared_ptr<IBoosterIndicatorsSet> m_Indicators;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::map<std::string, GameBoosterIndicatorBehaviour*, std::less<>> m_Shown;
    // The boosters' revision the shown indicators were last completed at.
    std::optional<std::uint64_t> m_Revision;
};

}  // namespace GameBoosters
