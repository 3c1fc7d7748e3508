#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/experience/Experience.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"

namespace GameCore {

// The core reporter: a held course whose months reach its duration is finished at once, so the
// chain puts its completed item in its place.
class ExperienceReporter final : public IExperienceReporter {
public:
    using Inject = di::Deps<IItemsProcessor, Experience, Inventory>;

    // itemsProcessor: the root chain; inventory: the held items.
    ExperienceReporter(std::shared_ptr<IItemsProcessor> itemsProcessor,
                       std::shared_ptr<Experience> experience, std::shared_ptr<const Inventory> inventory);

    std::uint32_t GetPeriods(std::string_view itemName) const override {
        return m_Experience->GetPeriods(itemName);
    }
    // Names that are not held count too.
    void ReportItem(std::string_view itemName, std::uint32_t periods) override;
    // Finishes a held course in progress.
    void Finish(std::string_view itemName);

private:
    // The held course of that name, or null.
    std::shared_ptr<const ITemporalItem> HeldTemporal(std::string_view itemName) const;
    bool IsFinished(const ITemporalItem& item) const;
    void Complete(const std::shared_ptr<const ITemporalItem>& item);

    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
    std::shared_ptr<Experience> m_Experience;
    std::shared_ptr<const Inventory> m_Inventory;
};

}  // namespace GameCore
