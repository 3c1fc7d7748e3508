#pragma once

#include <memory>

#include "collections/welfare/catalogue/Library.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace WelfareIntegration {

// The catalogue of welfare services, read once from the table "Welfare".
class WelfareLibraryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<WelfareItems::Library> CreateLibrary(di::Container& context);
};

}  // namespace WelfareIntegration
