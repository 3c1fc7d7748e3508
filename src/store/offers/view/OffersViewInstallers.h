#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ProjectConfig {

// The offers list: its rows by offer, the offers' icons, the list's layer and the main view's
// button that opens it.
class OffersListBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The offer dialogs: which one an offer opens, and their templates.
class OffersViewInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
