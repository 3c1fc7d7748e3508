#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The objects factory, the objects cache with its start-up filler, and the registration of every
// bound template source.
class GameObjectFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
