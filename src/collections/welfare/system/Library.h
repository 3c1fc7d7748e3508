/*
 * Joins the static catalogue to the running game: rows come from the catalogue, and a factory
 * turns them into services that know the character's age and the current price. The same object
 * serves the welfare code through one interface and the views through another, so both see the
 * same services and prices.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/welfare/catalogue/Library.h"
#include "collections/welfare/system/Item.h"
#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "di/Deps.h"

namespace WelfareSystem {

// The catalogue's lookups, each giving live services.
class Library final : public IServiceLibrary, public GameView::IWelfareServicesLibrary {
public:
    // Supplies what a row lacks to become a live service, so that the library itself needs neither
    // the life time nor a cost counter.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual ItemPtr Create(WelfareItems::ItemPtr item) const = 0;
    };

    using Inject = di::Deps<WelfareItems::Library, IFactory>;
    Library(std::shared_ptr<const WelfareItems::Library> library,
            std::shared_ptr<const IFactory> itemsFactory);

    bool HasItem(std::string_view name) const { return m_Library->HasItem(name); }
    // Null when the catalogue has no such service.
    ItemPtr GetItem(std::string_view name) const;
    std::vector<ItemPtr> GetItems(std::string_view category) const;
    std::vector<ItemPtr> GetItems(std::string_view category, std::string_view section) const;
    std::vector<std::string> GetCategories() const override { return m_Library->GetCategories(); }
    // Every row, in table order.
    std::vector<ItemPtr> GetAllItems() const;

    // The same services as the two-argument GetItems, typed for callers that know only the service
    // interface.
    std::vector<ServicePtr> GetServices(std::string_view category, std::string_view section) const override;
    // Empty for an unknown name, which keeps it apart from a free service, whose price is 0.
    std::optional<ProjectUtils::BigNumber> GetCost(std::string_view itemName) const override;

private:
    std::vector<ItemPtr> Wrap(const std::vector<WelfareItems::ItemPtr>& items) const;

    std::shared_ptr<const WelfareItems::Library> m_Library;
    std::shared_ptr<const IFactory> m_ItemsFactory;
};

}  // namespace WelfareSystem
