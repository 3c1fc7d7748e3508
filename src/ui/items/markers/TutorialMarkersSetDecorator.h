#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/tutorial/ITutorialProgress.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// A lesson's badge: the name is lit from the passing of the start stage until the end stage is
// passed, whatever the wrapped set says; outside that window, and for every other name, the
// wrapped set answers. Without the tutorial the wrapped set alone answers.
class TutorialMarkersSetDecorator final : public IMarkersSet {
public:
    TutorialMarkersSetDecorator(std::string name, MarkersSetPtr markers,
                                std::shared_ptr<const Tutorial::ITutorialProgress> progress,
                                std::string startStage, std::string endStage);

    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    // Stages are passed with a post of anything.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override;

private:
    bool IsLessonOn() const;

    std::string m_Name;
    MarkersSetPtr m_Markers;
    std::shared_ptr<const Tutorial::ITutorialProgress> m_Progress;
    std::string m_StartStage;
    std::string m_EndStage;
};

}  // namespace Markers
