#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace InventoryView {

// The inventory pictures' sprite source and the template that shows them.
class InventoryImageBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace InventoryView
