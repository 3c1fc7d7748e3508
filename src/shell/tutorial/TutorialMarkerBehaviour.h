#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/tutorial/Targets.h"
#include "shell/tutorial/TargetsPool.h"

namespace Tutorial {

// Puts its control in the targets pool under a marker while the control is shown, so that stages
// can highlight it, point at it and wait for a tap on it. Re-shown, it registers again and wins
// its marker over older ones.
class TutorialMarkerBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<TutorialMarkerBehaviour> {
public:
    using Inject = di::Deps<TargetsPool>;
    void Init(std::shared_ptr<TargetsPool> pool) { m_Pool = std::move(pool); }

    // Set by the template before the object is shown.
    std::string Marker;
    engine::RectTransform* AreaTarget = nullptr;
    Offsets AreaOffsets;
    engine::RectTransform* PointerTarget = nullptr;
    Tutorial::PointerLocation PointerLocation = Tutorial::PointerLocation::Left;
    engine::widgets::Selectable* Interactable = nullptr;

    // A screen showing an item names the marker after it: the item's name, or the configured
    // marker with "{0}" standing for the name.
    void SetItem(std::string_view itemName);
    // The marker the control is registered under.
    std::string GetMarker() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();

    std::shared_ptr<TargetsPool> m_Pool;
    std::shared_ptr<Target> m_Target;
    std::optional<std::string> m_ItemMarker;
    bool m_Started = false;
};

}  // namespace Tutorial
