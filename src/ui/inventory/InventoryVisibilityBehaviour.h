#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace InventoryView {

// Its object shows exactly while the character holds an item of the category.
class InventoryVisibilityBehaviour final : public engine::Behaviour {
public:
    void SetVisibility(const std::string& category, const std::string& name);
};

}  // namespace InventoryView
