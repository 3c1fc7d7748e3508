#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The record of the current life and of its character.
class GameStateInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
