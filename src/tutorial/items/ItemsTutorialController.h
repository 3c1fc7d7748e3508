#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/IDefaultItemsProcessor.h"
#include "core/loop/Ticker.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/save/ISaveHandler.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/tutorial/IItemsTutorialController.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// One kind of item the lessons teach: where it is taken and whether it can be now.
class IItemsTutorialInfo {
public:
    virtual ~IItemsTutorialInfo() = default;
    virtual bool AcceptItem(std::string_view itemName) const = 0;
    // Empty when the item names no category.
    virtual std::string GetCategory(std::string_view itemName) const = 0;
    virtual bool CouldBeActivated(std::string_view itemName) const = 0;
    virtual std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view itemName) const = 0;
};

class InventoryItemsTutorialInfo final : public IItemsTutorialInfo {
public:
    using Inject = di::Deps<CoreItems::InventoryLibrary, CoreItemsInfo>;
    InventoryItemsTutorialInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                               std::shared_ptr<const CoreItemsInfo> items);

    bool AcceptItem(std::string_view itemName) const override { return m_Library->HasItem(itemName); }
    std::string GetCategory(std::string_view itemName) const override;
    bool CouldBeActivated(std::string_view itemName) const override {
        return m_Items->CouldBeActivated(itemName);
    }
    // The section of the item's category; the food section for a category that heads none.
    std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const CoreItemsInfo> m_Items;
};

// Items of a catalogue taken in one section of their own: the courses, the jobs.
template <class TLibrary, GameView::InventorySection Section>
class SectionItemsTutorialInfo final : public IItemsTutorialInfo {
public:
    using Inject = di::Deps<TLibrary, CoreItemsInfo>;
    SectionItemsTutorialInfo(std::shared_ptr<const TLibrary> library,
                             std::shared_ptr<const CoreItemsInfo> items)
        : m_Library(std::move(library)), m_Items(std::move(items)) {}

    bool AcceptItem(std::string_view itemName) const override {
        return m_Library && m_Library->HasItem(itemName);
    }
    std::string GetCategory(std::string_view) const override {
        return std::string(GameView::InventorySectionName(Section));
    }
    bool CouldBeActivated(std::string_view itemName) const override {
        return m_Items && m_Items->CouldBeActivated(itemName);
    }
    std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view itemName) const override {
        return std::make_shared<GameView::InventoryGameLocation>(
            GameView::MakeInventoryLocation(Section, std::string(itemName)));
    }

private:
    std::shared_ptr<const TLibrary> m_Library;
    std::shared_ptr<const CoreItemsInfo> m_Items;
};

using EducationItemsTutorialInfo =
    SectionItemsTutorialInfo<CoreItems::EducationLibrary, GameView::InventorySection::Education>;
using JobItemsTutorialInfo = SectionItemsTutorialInfo<CoreItems::JobLibrary, GameView::InventorySection::Job>;

class BusinessItemsTutorialInfo final : public IItemsTutorialInfo {
public:
    static constexpr std::string_view Category = "Business";

    using Inject = di::Deps<di::Optional<BusinessSystem::BusinessManager>>;
    explicit BusinessItemsTutorialInfo(std::shared_ptr<const BusinessSystem::BusinessManager> businesses);

    bool AcceptItem(std::string_view itemName) const override;
    std::string GetCategory(std::string_view) const override { return std::string(Category); }
    bool CouldBeActivated(std::string_view itemName) const override;
    std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view itemName) const override;

private:
    std::shared_ptr<const BusinessSystem::BusinessManager> m_Businesses;
};

// The item a lesson teaches now: while it is taught the day clock stands still and no other item
// can be started, and the low-balance warning keeps quiet about it.
class ItemsTutorialController final : public IItemsTutorialController {
public:
    using Inject = di::Deps<InventoryItemsTutorialInfo, EducationItemsTutorialInfo, JobItemsTutorialInfo,
                            BusinessItemsTutorialInfo, GameCore::BestJobInfo, GameView::Ticker>;
    ItemsTutorialController(std::shared_ptr<InventoryItemsTutorialInfo> inventory,
                            std::shared_ptr<EducationItemsTutorialInfo> education,
                            std::shared_ptr<JobItemsTutorialInfo> jobs,
                            std::shared_ptr<BusinessItemsTutorialInfo> businesses,
                            std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                            std::shared_ptr<GameView::Ticker> ticker);
    // In the order they are asked; the first that accepts an item answers for it.
    ItemsTutorialController(std::vector<std::shared_ptr<const IItemsTutorialInfo>> infos,
                            std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                            std::shared_ptr<GameView::Ticker> ticker);

    // Ignored for the item taught now and for one no info accepts.
    void Start(std::string_view itemName);
    void Finish();
    // An item is taught and can be taken now.
    bool IsStarted() const;
    bool CouldBeActivated(std::string_view itemName) const;
    // requiredJobName: none when the lesson needs no job.
    bool CouldBeStarted(std::string_view itemName, std::optional<std::string_view> requiredJobName) const;
    bool IsActivatedThisOrBetter(std::optional<std::string_view> jobName) const;
    // Where the taught item is taken; none while none is taught.
    std::shared_ptr<const GameView::GameLocation> GetTargetLocation() const;

    std::string ItemName() const override { return m_ItemName.value_or(std::string()); }
    std::string ItemCategory() const { return m_ItemCategory.value_or(std::string()); }

private:
    const IItemsTutorialInfo* InfoOf(std::string_view itemName) const;

    std::vector<std::shared_ptr<const IItemsTutorialInfo>> m_Infos;
    std::shared_ptr<const GameCore::BestJobInfo> m_BestJob;
    // Held weakly: the day clock's handlers reach the tasks queue, which holds the lessons that
    // hold this controller.
    std::weak_ptr<GameView::Ticker> m_Ticker;
    const IItemsTutorialInfo* m_Current = nullptr;
    std::optional<std::string> m_ItemName;
    std::optional<std::string> m_ItemCategory;
};

// A new life ends the lesson, so that its day clock runs again. Saves nothing.
class ItemsTutorialControllerSaveHandler final : public SaveSystem::ISaveHandler {
public:
    using Inject = di::Deps<ItemsTutorialController>;
    explicit ItemsTutorialControllerSaveHandler(std::shared_ptr<ItemsTutorialController> controller);

    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override {}
    void Restart(const SaveSystem::RestartSettings&) override { m_Controller->Finish(); }

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
};

// The stages of one new item, which all pass once the item is taken.
struct ItemsTutorialStagesGroup {
    std::string ItemName;
    std::vector<std::string> Stages;
};

// Ends the lesson and passes the item's whole group when the item is taken, however it is taken.
class ItemsTutorialCompletion {
public:
    // Two groups of one item are a fault of the catalogue (std::invalid_argument).
    ItemsTutorialCompletion(std::shared_ptr<ItemsTutorialController> controller,
                            std::shared_ptr<TutorialProgress> progress,
                            const std::vector<ItemsTutorialStagesGroup>& groups);

    void OnTaken(std::string_view itemName);

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
    std::shared_ptr<TutorialProgress> m_Progress;
    std::map<std::string, std::vector<std::string>, std::less<>> m_Stages;
};

// The item chain and the businesses hold these, and the lesson reaches back to them: each looks its
// completion up through a weak link, so that a life's services can go.
class ItemsTutorialItemsProcessor final : public GameCore::IDefaultItemsProcessor {
public:
    explicit ItemsTutorialItemsProcessor(std::weak_ptr<ItemsTutorialCompletion> completion);

    void Activate(const GameCore::ItemPtr& item) override;
    // Dropping an item, or holding it again on load, passes nothing.
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::weak_ptr<ItemsTutorialCompletion> m_Completion;
};

class ItemsTutorialBusinessHandler final : public BusinessSystem::IBusinessHandler {
public:
    explicit ItemsTutorialBusinessHandler(std::weak_ptr<ItemsTutorialCompletion> completion);

    void OnBusinessBought(const std::string& businessName) override;
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    std::weak_ptr<ItemsTutorialCompletion> m_Completion;
};

}  // namespace Tutorial
