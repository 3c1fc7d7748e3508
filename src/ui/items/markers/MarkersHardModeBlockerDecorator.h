/*
 * Wraps a markers set so that its marks count only while the blocker allows them.
 */
#pragma once

#include <memory>
#include <string_view>

#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/MarkersBlocker.h"

namespace Markers {

class MarkersHardModeBlockerDecorator final : public IMarkersSet {
public:
    MarkersHardModeBlockerDecorator(std::shared_ptr<const MarkersBlocker> blocker, MarkersSetPtr markers);
    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    // The inner set answers without the blocker: a blocked name still follows the same scopes as
    // an allowed one.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return m_Markers && m_Markers->Follows(name, scope);
    }

private:
    std::shared_ptr<const MarkersBlocker> m_Blocker;
    MarkersSetPtr m_Markers;
};

}  // namespace Markers
