/*
 * Lays a lesson's window over another marker set for one name. IsMarked works the window out on
 * every call, while Resolve hands out a marker that keeps the answer between changes of the
 * progress.
 */
#include "ui/items/markers/TutorialMarkersSetDecorator.h"

#include <cstdint>
#include <utility>

#include "values/Assert.h"

namespace Markers {

TutorialMarkersSetDecorator::TutorialMarkersSetDecorator(
    std::string name, MarkersSetPtr markers, std::shared_ptr<const Tutorial::ITutorialProgress> progress,
    std::string startStage, std::string endStage)
    : m_Name(std::move(name)),
      m_Markers(std::move(markers)),
      m_Progress(std::move(progress)),
      m_StartStage(std::move(startStage)),
      m_EndStage(std::move(endStage)) {
    DebugUtils::Assert::IsNotEmpty(m_Name);
    DebugUtils::Assert::IsNotNull(m_Markers);
    DebugUtils::Assert::IsNotEmpty(m_StartStage);
    DebugUtils::Assert::IsNotEmpty(m_EndStage);
}

// The start stage is asked first, so before the lesson the end stage is not asked at all. A passed
// end stage closes the window even if the start was passed as well.
bool TutorialMarkersSetDecorator::IsLessonOn() const {
    return m_Progress && m_Progress->IsPassed(m_StartStage) && !m_Progress->IsPassed(m_EndStage);
}

bool TutorialMarkersSetDecorator::IsMarked(std::string_view name) const {
    if (name == m_Name && IsLessonOn()) {
        return true;
    }
    return m_Markers && m_Markers->IsMarked(name);
}

MarkerPtr TutorialMarkersSetDecorator::Resolve(std::string_view name) const {
    MarkerPtr inner = m_Markers ? m_Markers->Resolve(name) : nullptr;
    if (name != m_Name || !m_Progress) {
        return inner;
    }
    // The lesson's window is kept as of the progress's revision: the badge asks on every post.
    struct Lesson {
        std::uint64_t Revision = 0;
        bool On = false;
    };
    // The closure holds this, so the decorator must outlive the marker. It is mutable because it
    // updates its own copy of the lesson.
    return MakeMarker([this, inner = std::move(inner), lesson = Lesson()]() mutable {
        const std::uint64_t revision = m_Progress->Revision();
        // Revision 0 is never treated as unchanged: the stages are asked again each time. The kept
        // revision also starts at 0, so the first call always works the window out.
        if (revision == 0 || revision != lesson.Revision) {
            lesson = Lesson{revision, IsLessonOn()};
        }
        return lesson.On || (inner && inner->IsOn());
    });
}

bool TutorialMarkersSetDecorator::Follows(std::string_view name, ProjectUtils::UpdateScope scope) const {
    if (name == m_Name && scope == ProjectUtils::UpdateScope::Anything) {
        return true;
    }
    return m_Markers && m_Markers->Follows(name, scope);
}

}  // namespace Markers
