#pragma once

#include <string>

namespace BusinessSystem {

// The cars collection as the business requirements read it; the collections implement it.
class IUpgradedCarsCollection {
public:
    virtual ~IUpgradedCarsCollection() = default;
    virtual unsigned TotalItemsCount() const = 0;
    // The upgraded version's name of the car at a 0-based place; empty when it has none.
    virtual std::string GetUpgradedItemName(unsigned index) const = 0;
    virtual bool IsCollected(const std::string& name) const = 0;
    // Opens the cars collection screen at the car of that place.
    virtual void OpenCar(unsigned index) = 0;
};

}  // namespace BusinessSystem
