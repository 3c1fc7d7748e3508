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
    bool ReadsCoins(std::string_view name) const override { return m_Markers && m_Markers->ReadsCoins(name); }

private:
    std::shared_ptr<const NextJobInfo> m_NextJob;
    MarkersSetPtr m_Markers;
};

}  // namespace Markers
