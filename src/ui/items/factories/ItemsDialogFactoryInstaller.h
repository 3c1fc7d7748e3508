/*
 * Declares the installer of the dialog panels; its tree can also be built directly, given only a
 * container.
 */
#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/items/factories/IItemsFactory.h"

namespace ItemsView {

class ItemsDialogFactoryInstaller final : public di::IInstaller {
public:
    static std::shared_ptr<IItemsFactory> CreateFactory(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
