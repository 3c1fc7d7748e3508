#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"
#include "ui/items/markers/views/MarkerObserver.h"
#include "ui/items/markers/views/ResolvedMarkers.h"

namespace Markers {

// One badge for several names: on while any of them is.
class MarkerGroupBehaviour final : public MarkerObserver<MarkerGroupBehaviour> {
public:
    engine::GameObject* m_Target = nullptr;
    MarkerAnimationBehaviour* m_Animation = nullptr;

    // Refreshes a started badge.
    void SetMarkers(std::vector<std::string> names);
    const std::vector<std::string>& Markers() const { return m_Markers; }
    bool IsOn() const { return m_IsOn; }
    // A post of the coins or of the months reaches the badge only when it can change it.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return CanChange(m_Markers, scope); }

protected:
    void UpdateView(bool animated) override;

private:
    std::vector<std::string> m_Markers;
    bool m_IsOn = false;
    ResolvedMarkers m_Resolved;
};

}  // namespace Markers
