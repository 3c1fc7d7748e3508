#pragma once

#include <cstdint>

#include "di/Container.h"

namespace GameCore {

// The dismissal's state with its save record and the set of items that depend on others.
class DismissalInstaller final : public di::IInstaller {
public:
    // Month starts in a row a held job may miss a dependency before the dismissal.
    static constexpr std::uint32_t SafePeriods = 2;

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
