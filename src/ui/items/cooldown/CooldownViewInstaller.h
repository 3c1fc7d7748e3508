#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsCooldownView {

// The tools table, the cooling item's provider and the dialog templates.
class CooldownViewInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsCooldownView
