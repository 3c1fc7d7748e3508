/*
 * Connects the pets view to the container: it binds the models, the sprite atlas, the templates
 * and the main screen's button, and holds the static helpers that build the models from the
 * collection. The binding methods resolve what a helper needs and pass it on, so the helpers
 * themselves know nothing of the container and can be called with plain objects. Pet items, skin
 * items and the selector all work on the collection that the container gives. PetViewSource and
 * ItemsFactory join the finished models to the screens.
 */
#include "collections/pets/view/PetsViewInstaller.h"

#include <map>
#include <string>
#include <utility>

#include "collections/pets/PetsInstaller.h"
#include "collections/pets/view/PetsTemplates.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/TemplateSource.h"
#include "shell/scene/MainViewButtonClient.h"

namespace PetsView {

// Goes from the selector's name to the item and on to its view. It gives an empty PetView both
// when no pet is selected and when the list has no item of that name, so callers needn't tell the
// two apart.
PetView PetsViewInstaller::PetViewSource::GetView() const {
    if (const std::optional<std::string> selected = m_Selector->GetSelectedPet()) {
        if (const PetItemPtr item = m_Items->GetItem(*selected)) {
            return item->GetView();
        }
    }
    return {};
}

// The icon gets its item before it is handed out, so the caller never receives one without a pet.
// Null means that the factory gave no icon behaviour.
engine::GameObject* PetsViewInstaller::ItemsFactory::Create(const PetItemPtr& item,
                                                            engine::GameObject* parent) {
    if (auto* icon = m_Factory->Create<PetIconBehaviour>(PetsTemplates::IconPath, parent)) {
        icon->SetItem(item);
        return &icon->GetGameObject();
    }
    return nullptr;
}

std::shared_ptr<PetItemsList> PetsViewInstaller::CreatePetItems(
    std::shared_ptr<PetSelector> selector, const std::shared_ptr<PetsSystem::PetsCollection>& collection,
    const std::shared_ptr<const LocalizationUtils::Localization>& localization,
    const PetsSystem::PetsRewardedVideoSettings& settings,
    const std::vector<std::shared_ptr<PetsSystem::IPetsEffectInfo>>& effects) {
    std::map<std::string, std::shared_ptr<PetsSystem::IPetsEffectInfo>, std::less<>> effectsByPet;
    for (const auto& effect : effects) {
        // emplace keeps the first entry, so if two effects name the same pet, the earlier one in
        // the list is shown.
        effectsByPet.emplace(effect->PetName(), effect);
    }
    // One glossary serves all the items, as it is const and holds just the localization.
    const auto glossary = std::make_shared<const PetsGlossary>(localization);
    std::vector<PetItemPtr> items;
    for (const PetsSystem::PetPtr& pet : collection->GetAllPets()) {
        // Stays null for a pet without an effect, and PetItem then prints an empty text. A
        // formatter belongs to one item and isn't shared, since printing stores the level in it.
        std::shared_ptr<EffectFormatter> formatter;
        if (const auto effect = effectsByPet.find(pet->Name()); effect != effectsByPet.end()) {
            formatter =
                std::make_shared<EffectFormatter>(EffectFormatter::Create(*effect->second, localization));
        }
        // Items follow the collection's order, which makes an item's index the one that
        // PetItemsList selects by.
        items.push_back(
            std::make_shared<PetItem>(std::move(formatter), glossary, pet, settings.TargetPetWatchesCount));
    }
    return std::make_shared<PetItemsList>(std::move(selector), std::move(items));
}

// Makes one item for each pairing of a pet with a skin that suits it. A skin that suits two pets
// yields two items here; SkinItemsList then keeps the first.
std::vector<SkinItemPtr> PetsViewInstaller::CreateSkinItems(
    const std::shared_ptr<PetsSystem::PetsCollection>& collection,
    const std::shared_ptr<ProjectUtils::UpdateDispatcher>& updateDispatcher,
    const PetsSystem::PetsRewardedVideoSettings& settings) {
    std::vector<SkinItemPtr> skins;
    for (const PetsSystem::PetPtr& pet : collection->GetAllPets()) {
        for (const std::string& skin : pet->GetSuitableSkins()) {
            skins.push_back(std::make_shared<SkinItem>(skin, updateDispatcher, collection,
                                                       settings.TargetSkinWatchesCount));
        }
    }
    return skins;
}

// The formats are passed by position: pet message, skin message, progress.
VideoDialogInfoFormatter PetsViewInstaller::CreateVideoDialogInfoFormatter(
    const std::shared_ptr<const LocalizationUtils::Localization>& localization) {
    return VideoDialogInfoFormatter(
        LocalizationUtils::LocalizedFormat(localization, std::string(PetInfoFormat)),
        LocalizationUtils::LocalizedFormat(localization, std::string(SkinInfoFormat)),
        LocalizationUtils::LocalizedFormat(localization, std::string(ProgressFormat)));
}

// Joins the installer's three effect lists into one, periodic first, then payment, then welfare.
// The order matters to CreatePetItems, where the first effect of a pet wins. Each entry is copied
// into its own shared object.
std::vector<std::shared_ptr<PetsSystem::IPetsEffectInfo>> PetsViewInstaller::EffectInfos() {
    using PetsSystem::PetsInstaller;
    std::vector<std::shared_ptr<PetsSystem::IPetsEffectInfo>> effects;
    for (const auto& info : PetsInstaller::PetsPeriodicEffects()) {
        effects.push_back(std::make_shared<PetsInstaller::PetPeriodicEffectInfo>(info));
    }
    for (const auto& info : PetsInstaller::PetsPaymentEffects()) {
        effects.push_back(std::make_shared<PetsInstaller::PetPaymentEffectInfo>(info));
    }
    for (const auto& info : PetsInstaller::PetsWelfareEffects()) {
        effects.push_back(std::make_shared<PetsInstaller::PetWelfareEffectInfo>(info));
    }
    return effects;
}

// The collection, the localization and the video settings aren't bound here, so the container has
// to get them from another installer.
void PetsViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<PetSpriteAtlas>()
        .FromMethod([] { return std::make_shared<PetSpriteAtlas>(std::string(SpritesPath)); })
        .AsSingle();
    container.Bind<PetSelector>().AsSingle();
    container.Bind<PetItemsList>()
        .FromMethod([](di::Container& context) {
            return CreatePetItems(context.Resolve<PetSelector>(),
                                  context.Resolve<PetsSystem::PetsCollection>(),
                                  context.Resolve<LocalizationUtils::Localization>(),
                                  *context.Resolve<PetsSystem::PetsRewardedVideoSettings>(),
                                  context.ResolveAll<PetsSystem::IPetsEffectInfo>());
        })
        .AsSingle();
    container.Bind<IPetViewSource>().To<PetViewSource>().AsSingle();
    container.Bind<GameView::IPetsMarkersInfo>().To<PetsMarkersInfo>().AsSingle();
    container.Bind<SkinItemsList>()
        .FromMethod([](di::Container& context) {
            const auto collection = context.Resolve<PetsSystem::PetsCollection>();
            // The dispatcher is optional, hence TryResolve; without one a skin item changes the
            // pet but posts no update. The collection is resolved once, so the list and its items
            // look at the same one.
            return std::make_shared<SkinItemsList>(
                collection, CreateSkinItems(collection, context.TryResolve<ProjectUtils::UpdateDispatcher>(),
                                            *context.Resolve<PetsSystem::PetsRewardedVideoSettings>()));
        })
        .AsSingle();
    container.Bind<VideoDialogInfoFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<VideoDialogInfoFormatter>(
                CreateVideoDialogInfoFormatter(context.Resolve<LocalizationUtils::Localization>()));
        })
        .AsSingle();
    container.Bind<PetsListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
    ProjectUtils::BindTemplates<PetsTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            // The client gets the path of the button's template and not a finished object, so it
            // can create the button through the factory.
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), PetsTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace PetsView
