/*
 * Puts a guard in front of a marker set. A name that falls under the filter needs both an
 * available guard and a yes from the inner set, while other names need only the latter. Resolve
 * settles the filter once and leaves the guard check to the marker's gate.
 */
#include "ui/items/markers/GuardMarkersSetDecorator.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace Markers {

GuardMarkersSetDecorator::GuardMarkersSetDecorator(std::shared_ptr<const GameCore::Guard> guard,
                                                   MarkersSetPtr markers, std::optional<Names> filter)
    : m_Guard(std::move(guard)), m_MarkersSet(std::move(markers)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
    DebugUtils::Assert::IsNotNull(m_MarkersSet);
    // No filter and an empty one are opposites: without a filter every name is guarded, with an
    // empty one none is.
    if (filter) {
        m_Filter.emplace(filter->begin(), filter->end());
    }
}

bool GuardMarkersSetDecorator::IsFiltered(std::string_view name) const {
    return !m_Filter || std::find(m_Filter->begin(), m_Filter->end(), name) != m_Filter->end();
}

bool GuardMarkersSetDecorator::IsMarked(std::string_view name) const {
    if (m_MarkersSet == nullptr) {
        return false;
    }
    const bool guarded = IsFiltered(name);
    // Tested before the inner set, so a closed guard spares that question. A missing guard counts
    // as closed.
    if (guarded && (m_Guard == nullptr || !m_Guard->IsAvailable(name))) {
        return false;
    }
    return m_MarkersSet->IsMarked(name);
}

MarkerPtr GuardMarkersSetDecorator::Resolve(std::string_view name) const {
    MarkerPtr inner = m_MarkersSet != nullptr ? m_MarkersSet->Resolve(name) : nullptr;
    // Names outside the filter get the inner marker itself, with no gate to ask.
    if (inner == nullptr || !IsFiltered(name)) {
        return inner;
    }
    // Null stands for never marked, in line with IsMarked, which is false for a filtered name
    // without a guard.
    if (m_Guard == nullptr) {
        return nullptr;
    }
    // The handle follows a guard set or replaced later, so the answer is never one of an old guard.
    return MakeGatedMarker([guard = m_Guard->Handle(name)] { return guard.IsAvailable(); }, std::move(inner));
}

}  // namespace Markers
