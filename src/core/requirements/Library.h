#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CatalogueLibraries.h"
#include "core/catalogue/GameItemsSettings.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/info/ItemsStateResolver.h"
#include "core/requirements/Convertors.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Requirements.h"
#include "di/Deps.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// A catalogue item as the requirements see it.
struct Item {
    std::string Name;
    std::string Category;
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    std::vector<GameItemsSettings::Requirement> Requirements;
};

class IItemsLibrary {
public:
    virtual ~IItemsLibrary() = default;
    virtual std::optional<Item> GetItem(std::string_view name) const = 0;
};

class InventoryItemsLibrary final : public IItemsLibrary {
public:
    explicit InventoryItemsLibrary(std::shared_ptr<const CoreItems::InventoryLibrary> library);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
};

// A course asks for its first month; it has no one-time price.
class EducationItemsLibrary final : public IItemsLibrary {
public:
    EducationItemsLibrary(std::shared_ptr<const CoreItems::EducationLibrary> library, std::string category);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::string m_Category;
};

// A job asks for its fee; its income is no payment. Reads the job library at every call, so a
// changed job variant counts at once.
class JobItemsLibrary final : public IItemsLibrary {
public:
    JobItemsLibrary(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
};

// Asks its libraries in the order added; the first that knows the name wins.
class ItemsLibrary final : public IItemsLibrary {
public:
    void AddLibrary(std::shared_ptr<const IItemsLibrary> library);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::vector<std::shared_ptr<const IItemsLibrary>> m_Libraries;
};

// The one entry point to the requirements of items. Every call builds new requirement objects
// that keep reading the live model.
class Library {
public:
    using Inject = di::Deps<IItemsLibrary, GameCore::ItemsStateResolver, IRequirementConvertor,
                            IPaymentRequirementFactory, ICooldownRequirementFactory>;

    Library(std::shared_ptr<const IItemsLibrary> items,
            std::shared_ptr<const GameCore::ItemsStateResolver> state,
            std::shared_ptr<const IRequirementConvertor> convertor,
            std::shared_ptr<const IPaymentRequirementFactory> paymentFactory,
            std::shared_ptr<const ICooldownRequirementFactory> cooldownFactory);

    // The catalogue entries in order, the money, not locked, not held, the cooldown; empty for
    // an unknown name.
    std::vector<RequirementPtr> GetRequirements(std::string_view itemName) const;
    std::vector<RequirementPtr> GetRequirements(const Item& item) const;
    // Holds for an unknown name.
    std::shared_ptr<const AggregateRequirement> GetAggregateRequirement(std::string_view itemName) const;
    // Null for an unknown item or one that asks no money.
    RequirementPtr GetBalanceRequirement(std::string_view itemName) const;
    RequirementPtr GetRequirement(const GameItemsSettings::Requirement& entry) const;
    RequirementPtr GetRequirement(const CoreItems::Requirement& entry) const;
    // Null for an amount of 0 or less.
    RequirementPtr GetRequirement(ProjectUtils::BigNumber amount) const;

private:
    std::shared_ptr<const IItemsLibrary> m_Items;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_State;
    std::shared_ptr<const IRequirementConvertor> m_Convertor;
    std::shared_ptr<const IPaymentRequirementFactory> m_PaymentFactory;
    std::shared_ptr<const ICooldownRequirementFactory> m_CooldownFactory;
};

}  // namespace ItemsRequirements
