#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"
#include "ui/items/markers/views/MarkerObserver.h"
#include "ui/items/markers/views/ResolvedMarkers.h"

namespace Markers {

// Shows its target, and runs its animation, exactly while its marker is on. Sits on an object that
// stays active: the target is another object.
class MarkerBehaviour final : public MarkerObserver<MarkerBehaviour> {
public:
    std::string m_Marker;
    engine::GameObject* m_Target = nullptr;
    MarkerAnimationBehaviour* m_Animation = nullptr;

    void SetMarker(std::string name);
    const std::string& Marker() const { return m_Marker; }
    bool IsOn() const { return m_IsOn; }

protected:
    void UpdateView(bool animated) override;

private:
    bool m_IsOn = false;
    ResolvedMarkers m_Resolved;
};

}  // namespace Markers
