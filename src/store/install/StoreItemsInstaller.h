#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace StoreItems {

// The catalogue: its reader with every section's reward reader, its loader, the library and the
// check of a downloaded "Store" table.
class StoreItemsInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view FileName = "Store";

    void InstallBindings(di::Container& container) override;
};

}  // namespace StoreItems
