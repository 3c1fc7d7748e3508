/*
 * Keeps registered controls in the order they came and answers lookups by marker from that order.
 * Single lookups walk it backwards and stop at the first match that has the wanted part; the
 * lookups of all walk it forwards and collect. Each kind shares one template, with a lambda
 * picking the part.
 */
#include "shell/tutorial/TargetsPool.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace Tutorial {

namespace {

template <class T, class Get>
std::vector<T> AllOf(const std::vector<std::shared_ptr<ITarget>>& targets, std::string_view marker, Get get) {
    std::vector<T> result;
    for (const auto& target : targets) {
        if (target->Marker() == marker) {
            // A match without the part is left out, so the result may be shorter than the number
            // of matches.
            if (auto part = get(*target)) {
                result.push_back(*part);
            }
        }
    }
    return result;
}

template <class Get>
auto NewestOf(const std::vector<std::shared_ptr<ITarget>>& targets, std::string_view marker, Get get)
    -> decltype(get(*targets.front())) {
    // A newer match lacking the part doesn't hide an older one: if the last control of a marker
    // has only an area, GetPointer answers from the one before it.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if ((*it)->Marker() == marker) {
            if (auto part = get(**it)) {
                return part;
            }
        }
    }
    return {};
}

}  // namespace

void TargetsPool::AddTarget(std::shared_ptr<ITarget> target) {
    DebugUtils::Assert::IsNotNull(target);
    // Null stays out of the list, as the lookups follow each entry unchecked.
    if (target) {
        m_Targets.push_back(std::move(target));
    }
}

void TargetsPool::RemoveTarget(const ITarget* target) {
    auto it = std::find_if(m_Targets.begin(), m_Targets.end(),
                           [target](const auto& t) { return t.get() == target; });
    if (it != m_Targets.end()) {
        // One entry goes, and erase keeps the order of the others, on which the newest-wins rule
        // rests.
        m_Targets.erase(it);
    }
}

std::optional<HighlightedArea> TargetsPool::GetHighlightedArea(std::string_view marker) const {
    return NewestOf(m_Targets, marker, [](const ITarget& t) { return t.GetHighlightedArea(); });
}

std::optional<Pointer> TargetsPool::GetPointer(std::string_view marker) const {
    return NewestOf(m_Targets, marker, [](const ITarget& t) { return t.GetPointer(); });
}

engine::widgets::Selectable* TargetsPool::GetInteractableTarget(std::string_view marker) const {
    return NewestOf(m_Targets, marker, [](const ITarget& t) { return t.InteractableTarget(); });
}

std::vector<HighlightedArea> TargetsPool::GetAllHighlightedAreas(std::string_view marker) const {
    return AllOf<HighlightedArea>(m_Targets, marker, [](const ITarget& t) { return t.GetHighlightedArea(); });
}

std::vector<Pointer> TargetsPool::GetAllPointers(std::string_view marker) const {
    return AllOf<Pointer>(m_Targets, marker, [](const ITarget& t) { return t.GetPointer(); });
}

std::vector<engine::widgets::Selectable*> TargetsPool::GetAllInteractableTargets(
    std::string_view marker) const {
    return AllOf<engine::widgets::Selectable*>(m_Targets, marker, [](const ITarget& t) {
        engine::widgets::Selectable* target = t.InteractableTarget();
        // AllOf stores *part, which on a bare pointer would be the control itself; the optional
        // makes it the pointer, and drops null ones.
        return target ? std::optional<engine::widgets::Selectable*>(target) : std::nullopt;
    });
}

}  // namespace Tutorial
