#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "currencies/stars/IStarsItemsInfo.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactory.h"
#include "ui/items/factories/prefabs/CellPrefab.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The cell factory of the game's item lists, chosen by category and then by premium state, job
// order, stars or group size. Bound as the one ItemsView::IItemsFactory, built on first use; it also
// parks cells of the most used templates in the objects cache at start-up.
class ItemsFactoryInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view RichestPersonJob = "Job7.9";

    // Job cells: the template follows the job's live hidden state and stars.
    class JobItemsFactory final : public IItemsFactory {
    public:
        JobItemsFactory(std::shared_ptr<engine::Engine> engine,
                        std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                        std::shared_ptr<const ItemsViewIntegration::JobHiddenState> hiddenState,
                        std::shared_ptr<const Meta::IStarsItemsInfo> starsInfo);

        // The template path of the job's cell now.
        std::string GetPath(std::string_view jobName) const;

        std::string GetCacheID(const ItemPtr& item) override;
        engine::GameObject* Create(const ItemPtr& item) override;
        void Set(engine::GameObject& cell, const ItemPtr& item) override;
        float GetHeight(const ItemPtr& item) override;

    private:
        const CellPrefab* Prefab(const std::string& path);

        std::shared_ptr<engine::Engine> m_Engine;
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
        std::shared_ptr<const ItemsViewIntegration::JobHiddenState> m_HiddenState;
        std::shared_ptr<const Meta::IStarsItemsInfo> m_StarsInfo;
        // A failed load is kept too.
        std::map<std::string, std::optional<CellPrefab>, std::less<>> m_Prefabs;
    };

    // The cars collection cell, one template.
    class CollectionItemFactory final : public IItemsFactory {
    public:
        static constexpr std::string_view ResourcesPath = "Prefabs/CarsCollectionCoreItem";

        CollectionItemFactory(std::shared_ptr<engine::Engine> engine,
                              std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

        std::string GetCacheID(const ItemPtr& item) override { return m_Factory.GetCacheID(item); }
        engine::GameObject* Create(const ItemPtr& item) override { return m_Factory.Create(item); }
        void Set(engine::GameObject& cell, const ItemPtr& item) override { m_Factory.Set(cell, item); }
        float GetHeight(const ItemPtr& item) override { return m_Factory.GetHeight(item); }

    private:
        ItemsFactory m_Factory;
    };

    // Welfare services: a single service, or a row of one or two.
    class WelfareItemFactory final : public IItemsFactory {
    public:
        WelfareItemFactory(ItemsFactoryPtr singleItem, ItemsFactoryPtr singleGroup,
                           ItemsFactoryPtr doubleGroup);

        std::string GetCacheID(const ItemPtr& item) override;
        engine::GameObject* Create(const ItemPtr& item) override;
        void Set(engine::GameObject& cell, const ItemPtr& item) override;
        float GetHeight(const ItemPtr& item) override;

    private:
        IItemsFactory* Select(const ItemPtr& item) const;

        ItemsFactoryPtr m_SingleItemFactory;
        ItemsFactoryPtr m_SingleGroupFactory;
        ItemsFactoryPtr m_DoubleGroupFactory;
    };

    // Section rows: built without injection; a delimiter item reaches the row's title.
    class DelimiterItemFactoryDecorator final : public IItemsFactory {
    public:
        explicit DelimiterItemFactoryDecorator(ItemsFactoryPtr factory);

        std::string GetCacheID(const ItemPtr& item) override { return m_Factory->GetCacheID(item); }
        engine::GameObject* Create(const ItemPtr& item) override;
        void Set(engine::GameObject& cell, const ItemPtr& item) override;
        float GetHeight(const ItemPtr& item) override { return m_Factory->GetHeight(item); }

    private:
        ItemsFactoryPtr m_Factory;
    };

    // The list tree, over the container's services.
    static std::shared_ptr<IItemsFactory> CreateFactory(di::Container& container);

    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
