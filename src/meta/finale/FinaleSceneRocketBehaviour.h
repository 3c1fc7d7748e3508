#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ViewCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/RoutineHandle.h"
#include "frame/objects/Injectable.h"
#include "meta/model/MetaData.h"
#include "meta/scene/EngineOnVisualisator.h"
#include "meta/scene/EngineOnVisualisatorInfo.h"
#include "meta/scene/RocketPartVisualisator.h"
#include "meta/scene/RocketPartVisualisatorInfo.h"

namespace FinaleScene {

// The player's rocket in the finale: every part in its chosen grade, seen from outside, with the
// flight flame on the way and the landing flame at the end.
class FinaleSceneRocketBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<FinaleSceneRocketBehaviour> {
public:
    static constexpr float LandingShake = 0.25f;
    static constexpr float SettleShake = 0.1f;
    static constexpr float SettleSeconds = 0.5f;

    using Inject = di::Deps<di::Optional<Meta::RocketLogic::MetaData>>;
    void Init(di::Optional<Meta::RocketLogic::MetaData> meta) { m_Meta = std::move(meta); }

    // Hides and shows the flight flame again.
    void AnimateFlight() { ResetFlightFlame(); }
    void AnimateLanding(float duration);
    void ResetFlightFlame();

    std::vector<Meta::UI::RocketPartVisualisatorInfo> RocketPartInfos;
    Meta::UI::EngineOnVisualisatorInfo EngineOnInfo;
    engine::GameObject* FlightFlame = nullptr;
    engine::ParticleSystem* LandingFlame = nullptr;
    engine::ViewCamera* Shake = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateVisualisators();
    engine::Routine LandingFlameTimer(float duration);

    std::shared_ptr<Meta::RocketLogic::MetaData> m_Meta;
    std::vector<std::shared_ptr<Meta::UI::RocketPartVisualisator>> m_Parts;
    std::shared_ptr<Meta::UI::EngineOnVisualisator> m_EngineOn;
    engine::RoutineHandle m_LandingTimer;
};

}  // namespace FinaleScene
