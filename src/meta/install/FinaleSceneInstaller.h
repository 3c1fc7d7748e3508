#pragma once

#include "di/Container.h"

namespace FinaleScene {

// The finale: whether its film was seen ("FinaleScene") and the scene itself.
class FinaleSceneInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace FinaleScene
