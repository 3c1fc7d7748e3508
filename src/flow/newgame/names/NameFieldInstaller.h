#pragma once

#include "di/Container.h"

namespace NewGame {

// The name field's limit, suggestion and validation.
class NameFieldInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace NewGame
