/*
 * Lets the inner set answer only while the next job's section is 0; a null dependency gives no.
 */
#include "ui/items/markers/MarkersJobBlockerDecorator.h"

#include <utility>

#include "values/Assert.h"

namespace Markers {

MarkersJobBlockerDecorator::MarkersJobBlockerDecorator(std::shared_ptr<const NextJobInfo> nextJob,
                                                       MarkersSetPtr markers)
    : m_NextJob(std::move(nextJob)), m_Markers(std::move(markers)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_Markers);
}

bool MarkersJobBlockerDecorator::IsMarked(std::string_view name) const {
    // The pointers are checked before use, and the inner set is asked last.
    return m_NextJob != nullptr && m_Markers != nullptr && m_NextJob->GetNextJobSection() == 0 &&
           m_Markers->IsMarked(name);
}

}  // namespace Markers
