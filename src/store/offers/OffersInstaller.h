#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace OffersSystem {

// The offers' composition: the offer list with its activator and handlers, the history and the
// record "Offers", then the main tutorial's gate with its record ("SpecialOfferState") and the
// hook that opens it after a load.
class OffersInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace OffersSystem
