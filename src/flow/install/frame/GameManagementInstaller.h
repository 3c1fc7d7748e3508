#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// Starting lives and moving between scenes.
class GameManagementInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
