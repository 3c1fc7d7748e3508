#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsView {

// The info cell's formatter and icons ("Icons/Welfare").
class WelfareInfoItemInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
