/*
 * Holds the pool and the settings for banknotes thrown on taps. Awake subscribes to Detector once,
 * so it has to be set by then, while the fly points, fall height and back layer are read at each
 * throw.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/screen/AnimatedBanknote.h"
#include "meta/vizorado/screen/VizoradoClickDetector.h"
#include "util/random/IRandom.h"

namespace VizoradoView {

// Throws a banknote from the machine for every tap it shows, from a pool under itself.
class BanknotAnimation final : public engine::Behaviour, public ProjectUtils::Injectable<BanknotAnimation> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::IGameObjectFactory>, di::Optional<ProjectUtils::IRandom>>;
    void Init(di::Optional<ProjectUtils::IGameObjectFactory> factory,
              di::Optional<ProjectUtils::IRandom> random) {
        // Both may be null: without a factory no new notes are made, and without a random source
        // each note goes to the first fly point and turns by 300 degrees.
        m_Factory = std::move(factory);
        m_Random = std::move(random);
    }

    std::string Template;
    VizoradoClickDetector* Detector = nullptr;
    // In this object's space, from its centre.
    std::vector<engine::Vector2> FlyPoints;
    float FallHeight = 0.0f;
    engine::GameObject* BackLayer = nullptr;

    int GetPoolSize() const { return static_cast<int>(m_Pool.size()); }

protected:
    void Awake() override;

private:
    void Throw();
    AnimatedBanknote* Take();

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    // Notes are added only when each one already here is active, and none is removed.
    std::vector<AnimatedBanknote*> m_Pool;
    engine::Subscription m_Taps;
};

}  // namespace VizoradoView
