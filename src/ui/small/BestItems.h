#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestJobInfo.h"
#include "core/catalogue/GameItemsSettings.h"
#include "core/experience/Experience.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Component.h"
#include "engine/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/glossary/Glossary.h"
#include "util/text/FormatContext.h"

// The achievements of this life: the best item of every category with months of experience.
struct BestItem {
    std::string Name;
    std::string Category;  // "Job" for an additional job too

    friend bool operator==(const BestItem&, const BestItem&) = default;
};

namespace BestItemsView {

class IItemsLibrary {
public:
    virtual ~IItemsLibrary() = default;
    virtual std::string GetCategory(std::string_view itemName) const = 0;
    // Above 0 when the first is better, below 0 when the second is, 0 when equal.
    virtual int Compare(std::string_view itemName0, std::string_view itemName1) const = 0;
};

class ItemsLibrary final : public IItemsLibrary {
public:
    ItemsLibrary(std::shared_ptr<const GameItemsSettings::Library> library,
                 std::vector<std::string> jobCategories);

    std::string GetCategory(std::string_view itemName) const override;
    int Compare(std::string_view itemName0, std::string_view itemName1) const override;

private:
    int JobCategoryIndex(std::string_view category) const;

    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    std::vector<std::string> m_JobCategories;
};

}  // namespace BestItemsView

class BestItemsResolver {
public:
    BestItemsResolver(std::shared_ptr<const BestItemsView::IItemsLibrary> itemsLibrary,
                      std::shared_ptr<const GameCore::Experience> experience);

    // One per category, in the order the experience record gives its items.
    std::vector<BestItem> GetItems() const;

private:
    std::shared_ptr<const BestItemsView::IItemsLibrary> m_ItemsLibrary;
    std::shared_ptr<const GameCore::Experience> m_Experience;
};

// The icon of a best item: "Icons/" + category + "/" + name.
class BestItemIconSpriteAtlas {
public:
    explicit BestItemIconSpriteAtlas(std::string resourcesPath) : m_ResourcesPath(std::move(resourcesPath)) {}
    static std::string GetSpriteLastPathComponent(const BestItem& item) {
        return item.Category + "/" + item.Name;
    }
    std::string GetSprite(const BestItem& item) const {
        return m_ResourcesPath + "/" + GetSpriteLastPathComponent(item);
    }

private:
    std::string m_ResourcesPath;
};

// Makes the list's cells; the list's templates.
class BestItemsListInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ItemResourcesPath = "Prefabs/AchievementsItem";
    static constexpr std::string_view IconsResourcesPath = "Icons";

    class ItemsFactory {
    public:
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : m_Factory(std::move(factory)) {}
        engine::GameObject* Create(std::string_view path, engine::GameObject* parent) const {
            return m_Factory->Create(path, parent);
        }

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};

// One cell per best item under its own object.
class BestItemsListBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<BestItemsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BestItemsListInstaller::ItemsFactory>>;
    void Init(di::Optional<BestItemsListInstaller::ItemsFactory> factory) { m_Factory = std::move(factory); }

    // Appended to the cell template's path when not empty.
    std::string m_Tag;

    void SetItems(const std::vector<BestItem>& items);

private:
    std::shared_ptr<BestItemsListInstaller::ItemsFactory> m_Factory;
    std::vector<engine::GameObject*> m_Cells;
};

// Hands the resolver's items, filtered and ordered by the screen's categories, to the list.
class BestItemsProviderBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<BestItemsProviderBehaviour> {
public:
    static constexpr int NotFound = -1;

    using Inject = di::Deps<di::Optional<BestItemsResolver>>;
    void Init(di::Optional<BestItemsResolver> resolver) { m_Resolver = std::move(resolver); }

    BestItemsListBehaviour* m_Target = nullptr;
    std::vector<std::string> m_Categories;

    static std::vector<BestItem> Arrange(const std::vector<BestItem>& items,
                                         const std::vector<std::string>& categories);

protected:
    void Start() override;

private:
    std::shared_ptr<BestItemsResolver> m_Resolver;
};

class BestItemIconBehaviour final : public engine::Behaviour,
                                    public BaseItemsView::IItemComponent<BestItem>,
                                    public ProjectUtils::Injectable<BestItemIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BestItemIconSpriteAtlas>>;
    void Init(di::Optional<BestItemIconSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Image = nullptr;
    void SetItem(std::shared_ptr<const BestItem> item) override;

private:
    std::shared_ptr<BestItemIconSpriteAtlas> m_Atlas;
};

class BestItemTextBehaviour final : public engine::Behaviour,
                                    public BaseItemsView::IItemComponent<BestItem>,
                                    public ProjectUtils::Injectable<BestItemTextBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsTexts::Glossary>>;
    void Init(di::Optional<ItemsTexts::Glossary> glossary) { m_Glossary = std::move(glossary); }

    engine::widgets::Text* m_Text = nullptr;
    // The glossary title; "" without one.
    std::string GetText(const BestItem& item) const;
    void SetItem(std::shared_ptr<const BestItem> item) override;

private:
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
};

// The records kept over lives: the best job and the best balance of this life and of all lives,
// shown beside the achievements.
class BestRecordsBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<BestRecordsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::BestJobInfo>, di::Optional<GameCore::BestBalanceInfo>,
                            di::Optional<ItemsTexts::Glossary>, di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<GameCore::BestJobInfo> job, di::Optional<GameCore::BestBalanceInfo> balance,
              di::Optional<ItemsTexts::Glossary> glossary, di::Optional<TextUtils::IFormatContext> format);

    engine::widgets::Text* m_JobInCurrentGame = nullptr;
    engine::widgets::Text* m_JobInAllGames = nullptr;
    engine::widgets::Text* m_BalanceInCurrentGame = nullptr;
    engine::widgets::Text* m_BalanceInAllGames = nullptr;

protected:
    void Start() override;

private:
    std::string JobTitle(const std::string& name) const;

    std::shared_ptr<GameCore::BestJobInfo> m_Job;
    std::shared_ptr<GameCore::BestBalanceInfo> m_Balance;
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<TextUtils::IFormatContext> m_Format;
};

// "Prefabs/AchievementsItem" (a cell: "Icon", "Title") and "Prefabs/Achievements" (the records
// "Records/..." and the list "List" in the order job, education, then the inventory categories).
struct BestItemsTemplates {
    static constexpr std::string_view ListPath = "Prefabs/Achievements";
    static constexpr float CellHeight = 64.0f;

    static void Register(engine::Templates& templates);
};
