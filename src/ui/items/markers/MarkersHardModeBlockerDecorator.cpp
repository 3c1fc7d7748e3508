/*
 * Puts the blocker's answer in front of an inner markers set, both for direct questions and for
 * resolved handles.
 */
#include "ui/items/markers/MarkersHardModeBlockerDecorator.h"

#include <utility>

#include "values/Assert.h"

namespace Markers {

MarkersHardModeBlockerDecorator::MarkersHardModeBlockerDecorator(
    std::shared_ptr<const MarkersBlocker> blocker, MarkersSetPtr markers)
    : m_Blocker(std::move(blocker)), m_Markers(std::move(markers)) {
    DebugUtils::Assert::IsNotNull(m_Blocker);
    DebugUtils::Assert::IsNotNull(m_Markers);
}

bool MarkersHardModeBlockerDecorator::IsMarked(std::string_view name) const {
    return m_Blocker != nullptr && m_Blocker->IsMarkersAllowed() && m_Markers != nullptr &&
           m_Markers->IsMarked(name);
}

MarkerPtr MarkersHardModeBlockerDecorator::Resolve(std::string_view name) const {
    MarkerPtr inner = m_Markers != nullptr ? m_Markers->Resolve(name) : nullptr;
    if (inner == nullptr || m_Blocker == nullptr) {
        return nullptr;
    }
    // The lambda asks the blocker whenever it is called, so a kept handle can follow a later
    // switch to hard mode. It holds a raw pointer: the blocker must outlive the handle.
    return MakeGatedMarker([blocker = m_Blocker.get()] { return blocker->IsMarkersAllowed(); }, std::move(inner));
}

}  // namespace Markers
