#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The two save files, the save processor and what writes it: on pause and every 30 s.
class SaveGameInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
