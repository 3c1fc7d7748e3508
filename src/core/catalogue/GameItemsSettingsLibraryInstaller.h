#pragma once

#include <memory>

#include "core/catalogue/settings/Library.h"
#include "di/Container.h"

namespace GameCore {

// The flat item library of the three catalogues, refreshed by a job balance handler whenever the
// job variant changes, and the job levels info over it.
class GameItemsSettingsLibraryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<GameItemsSettings::Library> CreateLibrary(di::Container& context);
};

}  // namespace GameCore
