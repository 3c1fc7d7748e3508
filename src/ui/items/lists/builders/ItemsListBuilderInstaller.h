#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsListView {

// Binds the cell items' factory, the list builder of every screen and the sections resolver.
class ItemsListBuilderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsListView
