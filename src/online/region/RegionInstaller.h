#pragma once

#include "di/IInstaller.h"

namespace ProjectUtils {

// The player's region: the geo request, the manager that answers the US-only question, its saver
// and its user properties. Its start-up service is bound with the outside services.
class RegionInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
