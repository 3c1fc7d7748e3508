/*
 * Binds what the goals view needs: the icon atlas, the reward and task formatters, the rows'
 * factory, the layer's factory and navigator, the templates and the main view's button. The rows'
 * factory picks a template path by goal group, and the same path serves as the cache ID and as the
 * path of the prefilled rows. The binding methods run against the container later, so they resolve
 * their dependencies then and not during installation.
 */
#include "tutorial/goals/view/GoalsViewInstaller.h"

#include "engine/resources/Resources.h"
#include "frame/objects/TemplateSource.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/IGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "tutorial/goals/GoalsTexts.h"
#include "tutorial/goals/view/GoalsTemplates.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/glossary/Glossary.h"
#include "util/localization/Localization.h"
#include "util/ui/IGameObjectsCacheFiller.h"
#include "util/ui/SimpleGameObjectsCacheFiller.h"

namespace GoalsSystem {

namespace {

std::string_view HeaderPathOf(GoalGroup group) {
    // Two templates for all groups: whatever is not global, a house collection goal included,
    // takes the main one.
    return group == GoalGroup::Global ? GoalsTemplates::GlobalHeaderPath : GoalsTemplates::HeaderPath;
}

std::string_view ItemPathOf(GoalGroup group) {
    return group == GoalGroup::Global ? GoalsTemplates::GlobalItemPath : GoalsTemplates::ItemPath;
}

}  // namespace

engine::GameObject* GoalsViewInstaller::ItemsFactory::Create(GoalGroup group) {
    return m_Factory->Create(HeaderPathOf(group), nullptr);
}

engine::GameObject* GoalsViewInstaller::ItemsFactory::Create(const Goal& goal) {
    return m_Factory->Create(ItemPathOf(goal.Group()), nullptr);
}

float GoalsViewInstaller::ItemsFactory::GetHeaderHeight() const {
    // The interface asks for one height without a group, so this value stands for main headers
    // too. That holds while both header heights are equal, now 44; the row heights of 132 below
    // depend on each other in the same way.
    return GoalsTemplates::GlobalHeaderHeight;
}

float GoalsViewInstaller::ItemsFactory::GetItemHeight() const {
    return GoalsTemplates::GlobalItemHeight;
}

std::string GoalsViewInstaller::ItemsFactory::GetCacheID(GoalGroup group) const {
    // Objects built from one template share an ID, so a row released by one goal can serve another
    // of the same template but never one of the other look.
    return std::string(HeaderPathOf(group));
}

std::string GoalsViewInstaller::ItemsFactory::GetCacheID(const Goal& goal) const {
    return std::string(ItemPathOf(goal.Group()));
}

void GoalsViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemIconBehaviour<Goal>::ISpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // The resources are looked up with TryResolve, so the atlas does not demand a binding
            // for them, unlike the formatters below.
            return std::make_shared<GoalsIconSpriteAtlas>(
                std::string(GoalsIconSpriteAtlas::Folder),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
    container.Bind<GoalsRewardFormatter>()
        .FromMethod([](di::Container& context) {
            return CreateGoalsRewardFormatter(context.Resolve<LocalizationUtils::Localization>(),
                                              context.Resolve<RewardSystem::RewardFormatter>());
        })
        .AsSingle();
    container.Bind<GoalsTaskFormatter>()
        .FromMethod([](di::Container& context) {
            return CreateGoalsTaskFormatter(context.Resolve<LocalizationUtils::Localization>(),
                                            context.Resolve<ItemsTexts::Glossary>());
        })
        .AsSingle();
    container.Bind<GoalsListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
    // Rows only, no headers. Each path gets a filler of its own with CachedRows, so 5 main and 5
    // global rows.
    for (const std::string_view path : {GoalsTemplates::ItemPath, GoalsTemplates::GlobalItemPath}) {
        // The path is copied into a string that the method owns, as it runs after the loop has
        // ended.
        container.Bind<ProjectUtils::IGameObjectsCacheFiller>()
            .FromMethod([path = std::string(path)](di::Container& context) {
                return std::make_shared<ProjectUtils::SimpleGameObjectsCacheFiller>(
                    context.Resolve<ProjectUtils::IGameObjectFactory>(), path, CachedRows);
            })
            .AsCached();
    }
    container.Bind<GameView::IGameLayerFactory>().To<GoalsLayerFactory>().AsSingle();
    container.Bind<GameView::IGameLayerNavigator>().To<GoalsLayerNavigator>().AsSingle();
    container.Bind<GoalsListSettings>().AsSingle();

    ProjectUtils::BindTemplates<GoalsTemplates>(container);
    // The return type is spelled out because the lambda makes a MainViewButtonClient while the
    // binding is for the interface.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), GoalsTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace GoalsSystem
