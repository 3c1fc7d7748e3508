#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "frame/objects/IGameObjectFactory.h"
#include "rewards/animation/AnimationName.h"
#include "rewards/animation/IAnimationHandler.h"
#include "util/ui/ObjectLink.h"

namespace RewardSystem {

// Plays the flights of icons from a place on screen to a counter: each from its template, under the
// layer that the shown screen sets, toward the target registered for its name. Nothing is drawn
// while no layer, template or target is there.
class AnimationLauncher {
public:
    static constexpr std::string_view CoinsPath = "Prefabs/CoinsRewardAnimation";
    static constexpr std::string_view StarsPath = "Prefabs/StarsRewardAnimation";
    static constexpr std::string_view TicketsPath = "Prefabs/TicketsRewardAnimation";
    static constexpr std::string_view SlotsCoinsPath = "Prefabs/SlotsCoinsRewardAnimation";
    static constexpr std::string_view SlotsTicketsPath = "Prefabs/SlotsTicketsRewardAnimation";
    static constexpr std::string_view SlotsStarsPath = "Prefabs/SlotsStarsRewardAnimation";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit AnimationLauncher(di::Required<ProjectUtils::IGameObjectFactory> factory);

    bool IsAnimating() const { return m_AnimationCounter > 0; }
    // A flight cut short by hiding its screen never ends, so a new layer (or none) starts the count
    // again.
    void SetParent(engine::GameObject* layer);
    void SetResourcesPath(AnimationName name, std::string path);
    // Null removes the target.
    void SetTarget(AnimationName name, engine::RectTransform* target);
    void ClearTargets() { m_Targets.clear(); }
    // Once each.
    void AddHandler(IAnimationHandler* handler);
    void RemoveHandler(IAnimationHandler* handler);

    void Launch(AnimationName name, engine::RectTransform* source, float intensity);

private:
    template <class F>
    void Tell(F&& f) const;

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::map<AnimationName, std::string> m_ResourcesPath;
    std::map<AnimationName, ProjectUtils::ObjectLink> m_Targets;
    std::vector<IAnimationHandler*> m_Handlers;
    ProjectUtils::ObjectLink m_AnimationParent;
    std::int32_t m_AnimationCounter = 0;
    // Flights of an earlier layer no longer count.
    std::uint32_t m_Generation = 0;
};

}  // namespace RewardSystem
