#pragma once

#include <functional>
#include <string_view>

namespace StoreItemsIntegration {

// Buys the product of a catalogue item. The completion, when given, runs once the attempt has
// ended: after the purchase listener has heard of a completed payment, at once otherwise.
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;
    virtual void Purchase(std::string_view name, std::function<void()> completionHandler) = 0;
};

}  // namespace StoreItemsIntegration
