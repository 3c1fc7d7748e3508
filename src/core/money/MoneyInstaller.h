#pragma once

#include "di/Container.h"

namespace GameCore {

// The balance of coins and its save record.
class MoneyInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
