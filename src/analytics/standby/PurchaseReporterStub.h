#pragma once

#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "engine/Log.h"

namespace Statistics {

// Writes every purchase's name to the engine's log (not bound in the game).
class PurchaseReporterStub final : public IPurchaseReporter, private UniversalReporter {
public:
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogPurchase(const NetworkList&, const Product& product) override {
        engine::Log::Info("LogPurchase: " + product.Name);
    }
};

}  // namespace Statistics
