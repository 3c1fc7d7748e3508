#pragma once

#include <memory>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// Off for an item or a category that goes through the item cooldown while any cooldown runs:
// nothing of it can be taken then.
class CooldownMarkersSetDecorator final : public IMarkersSet {
public:
    CooldownMarkersSetDecorator(MarkersSetPtr markers,
                                std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                                std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    // A cooldown's end is posted.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return m_Markers && m_Markers->Follows(name, scope);
    }

private:
    bool IsInCooldown(std::string_view name) const;

    MarkersSetPtr m_Markers;
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
};

}  // namespace Markers
