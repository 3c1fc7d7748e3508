/*
 * Binds the character's services into the container: the picture's sprites, the templates and the
 * character factory, the animation controller, the portrait's providers and the icon atlas. The
 * services are bound as singles, so users of one type share one instance. Where a service needs
 * data, a lambda resolves it from the context it is called with. Sprites may be absent, while the
 * lifetime and the welfare group are resolved as required.
 */
#include "ui/character/CharacterInstallers.h"

#include <memory>

#include "core/loop/SettingsReader.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "frame/objects/TemplateSource.h"
#include "ui/character/CharacterAnimation.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/CharacterCreating.h"
#include "ui/character/CharacterInfo.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/CharacterViewIntegration.h"
#include "ui/character/MainScreenViewsClient.h"

namespace CharacterView {

namespace {

// The built-in sprites, to tell a missing picture; none without resources.
std::shared_ptr<engine::Sprites> LoadBuiltInSprites(di::Container& context) {
    // A failed load below gives null too, so an atlas receives either loaded sprites or none, not
    // an empty set in which every picture would seem missing.
    auto resources = context.TryResolve<engine::Resources>();
    if (!resources) {
        return nullptr;
    }
    // Loaded anew on each call: the two atlases bound in this file hold separate copies.
    auto sprites = std::make_shared<engine::Sprites>();
    return sprites->Load(*resources) ? sprites : nullptr;
}

}  // namespace

// Clothes0 is the body of a portrait without clothes; Clothes8 and Clothes9 bring the stage with
// them. The animated character takes its special outfits from CharacterFactory::SpecialClothes, so
// the two lists have to agree.
void CharacterBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterBehaviour::ISpriteAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<CharacterBehaviour::ISpriteAtlas> {
            // Without resources every path counts.
            return std::make_shared<SpriteAtlas>("Clothes0", std::vector<std::string>{"Clothes8", "Clothes9"},
                                                 LoadBuiltInSprites(context));
        })
        .AsSingle();
}

void CharacterCreatingBehaviourInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<CharacterTemplates>(container);
    container.Bind<CharacterCreatingBehaviour::ICharacterFactory>().To<CharacterFactory>().AsSingle();
    container.Decorate<CharacterCreatingBehaviour::ICharacterFactory>().With<CharacterFactoryDecorator>();
    // Must stay single: the factory's decorator gives this player its target, and whoever requests
    // an animation has to reach the same player.
    container.Bind<CharacterAnimationPlayer>().AsSingle();
    // The game scene's main view carries the character (and the calendar beside it).
    container.Bind<GameView::ISceneOverlayClient>().To<GameView::MainScreenViewsClient>().AsSingle();
}

void CharacterAnimationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAnimationController>().To<AnimationController>().AsSingle();
}

}  // namespace CharacterView

namespace CharacterViewIntegration {

void PortraitProviderInstaller::InstallBindings(di::Container& container) {
    container.Bind<PortraitProvider>().AsSingle();
    container.Bind<CharacterClothesProvider>().AsSingle();
    container.Bind<CharacterAgeProvider>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CharacterAgeProvider>(context.Resolve<GameCore::LifeTime>(),
                                                          SettingsReader().GetCharacterAgeByYearsTable());
        })
        .AsSingle();
    container.Bind<CharacterMoodProvider>()
        .FromMethod([](di::Container& context) {
            // The mood depends on happiness alone; the group's other values are not passed on. The
            // table is read once, when the provider is made.
            return std::make_shared<CharacterMoodProvider>(
                context.Resolve<GameCore::WelfareGroup>()->Happiness(),
                SettingsReader().GetCharacterMoodByHappinessTable());
        })
        .AsSingle();
}

}  // namespace CharacterViewIntegration

namespace GameView {

void CharacterInfoInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterInfoProvider>().AsSingle();
}

void CharacterIconAtlasInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterIconAtlas>()
        .FromMethod([](di::Container& context) {
            // The helper sits in an unnamed namespace inside CharacterView, so it can be reached
            // from here only because both are in one source file.
            return std::make_shared<CharacterIconAtlas>(std::string(CharacterIconAtlas::ResourcesPath),
                                                        CharacterView::LoadBuiltInSprites(context));
        })
        .AsSingle();
}

}  // namespace GameView
