/*
 * Declares the installer of the pets view with two small adapters, PetViewSource and ItemsFactory,
 * and the static helpers that build the view models. The container creates the adapters from their
 * Inject lists. The helpers are public and take plain arguments, so the models can also be built
 * without a container.
 */
#pragma once

#include <memory>
#include <vector>

#include "collections/pets/ads/PetsRewardedVideo.h"
#include "collections/pets/effects/PetsEffects.h"
#include "collections/pets/model/PetsCollection.h"
#include "collections/pets/view/PetsScreens.h"
#include "collections/pets/view/PetsViewModels.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/objects/IGameObjectFactory.h"
#include "util/localization/Localization.h"

namespace PetsView {

// The pets screens' models, their templates and the main screen's picture of the pet.
class PetsViewInstaller final : public di::IInstaller {
public:
    // The folder part of the sprite names, which PetSpriteAtlas puts before a slash and the
    // picture's name.
    static constexpr std::string_view SpritesPath = "Pets";
    static constexpr std::string_view PetInfoFormat = "GUI/PetVideoMessage";
    static constexpr std::string_view SkinInfoFormat = "GUI/PetSkinVideoMessage";
    // A format with a placeholder, where the count of watched videos goes: 3 videos put 3 in place
    // of {0}.
    static constexpr std::string_view ProgressFormat = "(GUI/AdsWatched): {0}";

    // The main screen's pet: the one the selector picks.
    class PetViewSource final : public IPetViewSource {
    public:
        using Inject = di::Deps<PetSelector, PetItemsList>;
        // The parameters stand in the order of the Inject list. Both are const, as the source just
        // reads the models and never selects a pet.
        PetViewSource(std::shared_ptr<const PetSelector> selector, std::shared_ptr<const PetItemsList> items)
            : m_Selector(std::move(selector)), m_Items(std::move(items)) {}

        // Asks the selector alone and doesn't look the pet up in the list, so it can be called
        // often at little cost.
        bool HasPet() const override { return m_Selector->HasPet(); }
        PetView GetView() const override;

    private:
        std::shared_ptr<const PetSelector> m_Selector;
        std::shared_ptr<const PetItemsList> m_Items;
    };

    // The list's icons, from their template.
    class ItemsFactory final : public PetsListBehaviour::IItemsFactory {
    public:
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        // The factory is shared and kept for as long as icons may be asked for.
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : m_Factory(std::move(factory)) {}

        // Returns null when no icon could be made from the template; callers have to check.
        engine::GameObject* Create(const PetItemPtr& item, engine::GameObject* parent) override;

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;

    // A pet item for every pet of the collection, in order, each with its effect's text.
    static std::shared_ptr<PetItemsList> CreatePetItems(
        std::shared_ptr<PetSelector> selector, const std::shared_ptr<PetsSystem::PetsCollection>& collection,
        const std::shared_ptr<const LocalizationUtils::Localization>& localization,
        const PetsSystem::PetsRewardedVideoSettings& settings,
        const std::vector<std::shared_ptr<PetsSystem::IPetsEffectInfo>>& effects);
    // The dispatcher may be null. The target count from the settings is stored in every item, so
    // later changes to the settings don't reach items already made.
    static std::vector<SkinItemPtr> CreateSkinItems(
        const std::shared_ptr<PetsSystem::PetsCollection>& collection,
        const std::shared_ptr<ProjectUtils::UpdateDispatcher>& updateDispatcher,
        const PetsSystem::PetsRewardedVideoSettings& settings);
    // Works without any pet or skin, since it needs just the three formats above.
    static VideoDialogInfoFormatter CreateVideoDialogInfoFormatter(
        const std::shared_ptr<const LocalizationUtils::Localization>& localization);
    // The pets installer's effects, as its bindings give them.
    static std::vector<std::shared_ptr<PetsSystem::IPetsEffectInfo>> EffectInfos();
};

}  // namespace PetsView
