#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"
#include "ui/items/markers/views/ResolvedMarkers.h"
#include "util/views/ObserverBehaviour.h"

namespace Markers {

// The base of the marker views: the one markers set, refreshed after the screen's ordinary views
// on every post.
template <class TSelf>
class MarkerObserver : public ProjectUtils::ObserverBehaviour, public ProjectUtils::Injectable<TSelf> {
public:
    static constexpr int ObserverPriority = 1;

    using Inject = di::Deps<di::Optional<IMarkersSet>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    ~MarkerObserver() override { this->Unsubscribe(); }
    // A badge refreshed by a post keeps what that post cannot change; any other refresh (start,
    // enable, resume, after posts it did not follow) asks everything.
    void OnUpdate() override {
        struct Restore {
            ProjectUtils::PostScopes& Post;
            ~Restore() { Post = ProjectUtils::PostScopes::Anything(); }
        } restore{m_Post};
        m_Post = m_Dispatcher != nullptr ? m_Dispatcher->Delivering() : ProjectUtils::PostScopes::Anything();
        ProjectUtils::ObserverBehaviour::OnUpdate();
    }
    void Init(di::Optional<IMarkersSet> markers, di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_MarkersSet = std::move(markers);
        m_Dispatcher = std::move(dispatcher);
    }

protected:
    int ObservePriority() const override { return ObserverPriority; }
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    // Off without a set.
    bool IsMarked(std::string_view name) const {
        return m_MarkersSet != nullptr && m_MarkersSet->IsMarked(name);
    }
    // The same for names asked on every post: through handles resolved once.
    bool IsAnyMarked(ResolvedMarkers& resolved, std::span<const std::string> names) const {
        return resolved.IsAnyOn(m_MarkersSet, names, m_Post);
    }
    bool IsMarked(ResolvedMarkers& resolved, const std::string& name) const {
        return resolved.IsOn(m_MarkersSet, name, m_Post);
    }
    // Whether a post of the scope can change the badge of any of the names.
    bool CanChange(std::span<const std::string> names, ProjectUtils::UpdateScope scope) const {
        return scope == ProjectUtils::UpdateScope::Anything ||
               (m_MarkersSet != nullptr &&
                std::any_of(names.begin(), names.end(), [this, scope](const std::string& name) {
                    return m_MarkersSet->Follows(name, scope);
                }));
    }
    // Shows target and runs animation exactly while marked.
    static void Show(bool marked, engine::GameObject* target, MarkerAnimationBehaviour* animation) {
        if (target != nullptr) {
            target->SetActive(marked);
        }
        if (animation != nullptr) {
            if (marked) {
                animation->RunAnimation();
            } else {
                animation->StopAnimation();
            }
        }
    }

private:
    std::shared_ptr<const IMarkersSet> m_MarkersSet;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    ProjectUtils::PostScopes m_Post = ProjectUtils::PostScopes::Anything();
};

}  // namespace Markers
