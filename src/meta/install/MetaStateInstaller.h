#pragma once

#include "di/Container.h"

namespace MetaSceneIntegration {

// The one rocket record and its two save handlers, before the stars.
class MetaStateInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace MetaSceneIntegration
