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
    std::vector<std::string> m_Markers;
    engine::GameObject* m_Target = nullptr;
    MarkerAnimationBehaviour* m_Animation = nullptr;

    bool IsOn() const { return m_IsOn; }

protected:
    void UpdateView(bool animated) override;

private:
    bool m_IsOn = false;
    ResolvedMarkers m_Resolved;
};

}  // namespace Markers
