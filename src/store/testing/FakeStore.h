/*
 * An in-memory store for tests: products are put in by name and looked up by the same name, with
 * no payment platform behind them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/payments/IStore.h"
#include "platform/payments/StandInProduct.h"

namespace StoreItems::Testing {

// Products set by hand; loaded from the start.
class FakeStore final : public StoreItemsIntegration::IStore {
public:
    // Adding a name again replaces its product. The number is used for both prices without
    // conversion: "1.99" with "EUR" gives 1.99 EUR and 1.99 USD.
    void Add(const std::string& name, const char* price, const std::string& currency = "USD") {
        ProjectUtils::Decimal value;
        ProjectUtils::Decimal::TryParse(price, value);
        m_Products[name] = std::make_shared<StoreItemsIntegration::StandInProduct>(
            name, "app." + name, StoreItemsIntegration::Price{value, currency},
            StoreItemsIntegration::Price{value, "USD"});
    }
    bool Loaded = true;

    bool IsLoaded() const override { return Loaded; }
    std::shared_ptr<const StoreItemsIntegration::IProduct> GetProduct(std::string_view name) const override {
        const auto found = m_Products.find(std::string(name));
        // Clearing Loaded hides the products without dropping them, so setting it again brings
        // them back.
        return Loaded && found != m_Products.end() ? found->second : nullptr;
    }
    // Completes before it returns and leaves Loaded as it is; a test that plays a late load sets
    // the flag itself.
    void Load(std::function<void()> completion) override {
        if (completion) {
            completion();
        }
    }

private:
    std::map<std::string, std::shared_ptr<const StoreItemsIntegration::IProduct>> m_Products;
};

}  // namespace StoreItems::Testing
