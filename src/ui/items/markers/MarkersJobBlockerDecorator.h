#pragma once

#include <memory>
#include <string_view>

#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/NextJobInfo.h"

namespace Markers {

// The inner set only while the next job is of the first level.
class MarkersJobBlockerDecorator final : public IMarkersSet {
public:
    MarkersJobBlockerDecorator(std::shared_ptr<const NextJobInfo> nextJob, MarkersSetPtr markers);
    bool IsMarked(std::string_view name) const override;
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return m_Markers && m_Markers->Follows(name, scope);
    }

private:
    std::shared_ptr<const NextJobInfo> m_NextJob;
    MarkersSetPtr m_Markers;
};

}  // namespace Markers
