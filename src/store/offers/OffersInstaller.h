#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace OffersSystem {

// The offers' composition. Of it stands the main tutorial's gate with its record
// ("SpecialOfferState") and the hook that opens it after a load; the offers join here.
class OffersInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace OffersSystem
