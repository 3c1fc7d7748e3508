#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// Binds the prefs and the shared focus chain.
class ItemsListFocusInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<IFocus> CreateItemsListFocus(di::Container& context);
};

}  // namespace ItemsListView
