/*
 * Starts reward animations that fly from a source to a registered target and tells handlers when
 * one starts, lands an item or ends. A launch needs a parent layer, a path and a target for its
 * name, so the setters come first. Parent and targets are held as links and resolved at each
 * launch, and a generation number ties running flights to the parent they were counted under.
 */
#include "rewards/animation/AnimationLauncher.h"

#include <algorithm>

#include "rewards/animation/RewardAnimationBehaviour.h"

namespace RewardSystem {

AnimationLauncher::AnimationLauncher(di::Required<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    // Default paths, which SetResourcesPath can replace one by one.
    m_ResourcesPath = {{AnimationName::Coins, std::string(CoinsPath)},
                       {AnimationName::Stars, std::string(StarsPath)},
                       {AnimationName::Tickets, std::string(TicketsPath)},
                       {AnimationName::SlotsCoins, std::string(SlotsCoinsPath)},
                       {AnimationName::SlotsTickets, std::string(SlotsTicketsPath)},
                       {AnimationName::SlotsStars, std::string(SlotsStarsPath)}};
}

// Restarts the count for the new layer. Flights already under way belong to the older generation,
// so their endings no longer lower the count: with two in the air it goes to 0 and stays there
// when they end.
void AnimationLauncher::SetParent(engine::GameObject* layer) {
    m_AnimationParent = ProjectUtils::ObjectLink(layer);
    m_AnimationCounter = 0;
    ++m_Generation;
}

void AnimationLauncher::SetResourcesPath(AnimationName name, std::string path) {
    m_ResourcesPath.insert_or_assign(name, std::move(path));
}

// Null unregisters the target, after which launches of that name do nothing.
void AnimationLauncher::SetTarget(AnimationName name, engine::RectTransform* target) {
    if (target == nullptr) {
        m_Targets.erase(name);
    } else {
        m_Targets.insert_or_assign(name, ProjectUtils::ObjectLink(&target->GetGameObject()));
    }
}

// Null and duplicates are ignored, so a handler hears each event once. The pointer is not owned:
// remove the handler before destroying it.
void AnimationLauncher::AddHandler(IAnimationHandler* handler) {
    if (handler != nullptr && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(handler);
    }
}

void AnimationLauncher::RemoveHandler(IAnimationHandler* handler) {
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

template <class F>
void AnimationLauncher::Tell(F&& f) const {
    // A handler may leave while it is told.
    const std::vector<IAnimationHandler*> handlers = m_Handlers;
    for (IAnimationHandler* handler : handlers) {
        // The loop runs over a copy, so changes to the list cannot invalidate it, and this check
        // skips a handler removed by an earlier one. A handler added meanwhile first hears the
        // next event.
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
            f(*handler);
        }
    }
}

void AnimationLauncher::Launch(AnimationName name, engine::RectTransform* source, float intensity) {
    engine::GameObject* parent = m_AnimationParent.Get();
    const auto path = m_ResourcesPath.find(name);
    const auto target = m_Targets.find(name);
    // If anything is absent the launch is dropped silently: nothing is created or counted, and
    // handlers hear nothing.
    if (parent == nullptr || source == nullptr || path == m_ResourcesPath.end() ||
        target == m_Targets.end() || target->second.Get() == nullptr) {
        return;
    }
    engine::GameObject* flight = m_Factory->Create(path->second, parent);
    if (flight == nullptr) {
        return;
    }
    auto* animation = flight->GetComponentInChildren<RewardAnimationBehaviour>(true);
    if (animation == nullptr) {
        // Without the behaviour nothing would ever end this object, so it is removed at once.
        flight->Destroy();
        return;
    }
    const std::uint32_t generation = m_Generation;
    animation->Play(source, &target->second.Get()->GetRectTransform(), intensity,
                    [this, name, generation](bool isFinished, engine::GameObject& object) {
                        // False reports a single item and leaves the flight running; true ends it.
                        if (!isFinished) {
                            Tell([name](IAnimationHandler& h) { h.OnItemAnimationFinished(name); });
                            return;
                        }
                        // Only the count depends on the generation; a flight from before a parent
                        // change is still destroyed and announced.
                        if (generation == m_Generation) {
                            --m_AnimationCounter;
                        }
                        object.Destroy();
                        Tell([name](IAnimationHandler& h) { h.OnAnimationFinished(name); });
                    });
    ++m_AnimationCounter;
    Tell([name](IAnimationHandler& h) { h.OnAnimationStarted(name); });
}

}  // namespace RewardSystem
