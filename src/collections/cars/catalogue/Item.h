#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/cars/catalogue/ICollectionItem.h"
#include "collections/cars/catalogue/Status.h"
#include "platform/culture/Culture.h"
#include "values/BigNumber.h"

namespace GameCollection {

// One car of the collection, a row of "CarsCollection". A car that names an upgrade is a base car;
// one that names none is an upgraded car. Only the status changes after the table is read.
class Item final : public ICollectionItem {
public:
    using PropertyMap = std::map<std::string, std::string, std::less<>>;

    struct Data {
        std::string Name;
        std::optional<std::string> UpgradedItemName;
        std::uint32_t TicketsCost = 0;
        std::uint32_t Stars = 0;
        platform::TimeSpan Cooldown = platform::TimeSpan::zero();
        ProjectUtils::BigNumber BuyCost;
        ProjectUtils::BigNumber SellCost;
        PropertyMap Properties;
    };

    explicit Item(Data data);

    const std::string& Name() const override { return m_Name; }
    bool IsCollected() const override { return m_Status == Status::Collected; }

    // None for an upgraded car.
    const std::optional<std::string>& UpgradedItemName() const { return m_UpgradedItemName; }
    std::uint32_t Stars() const { return m_Stars; }
    // How long the upgrade that produces this car takes.
    platform::TimeSpan Cooldown() const { return m_Cooldown; }
    ProjectUtils::BigNumber GetBuyCost() const { return m_BuyCost; }
    ProjectUtils::BigNumber GetSellCost() const { return m_SellCost; }
    std::uint32_t GetTicketsCost() const { return m_TicketsCost; }
    Status GetStatus() const { return m_Status; }
    void Set(Status status) { m_Status = status; }
    void Reset() { m_Status = Status::Idle; }
    std::optional<std::string_view> GetProperty(std::string_view caption) const;
    const PropertyMap& GetProperties() const { return m_Properties; }

private:
    std::string m_Name;
    std::optional<std::string> m_UpgradedItemName;
    std::uint32_t m_TicketsCost;
    std::uint32_t m_Stars;
    platform::TimeSpan m_Cooldown;
    ProjectUtils::BigNumber m_BuyCost;
    ProjectUtils::BigNumber m_SellCost;
    PropertyMap m_Properties;
    Status m_Status = Status::Idle;
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace GameCollection
