#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace WishesSystem {

// The five wishes: their triggers and solutions through the items, businesses and cars, their
// happiness effect, their record, their markers and the transfers to their solutions.
class WishesConfigurator final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace WishesSystem
