/*
 * Binds the portrait provider and its three parts, each as a single instance. The portrait and
 * clothes providers are left to the container, while the age and mood providers come from
 * factories that combine a resolved game object with a table from SettingsReader.
 */
#include "ui/character/portrait/PortraitProviderInstaller.h"

#include <memory>

#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "ui/character/portrait/CharacterAgeProvider.h"
#include "ui/character/portrait/CharacterClothesProvider.h"
#include "ui/character/portrait/CharacterMoodProvider.h"
#include "ui/character/portrait/PortraitProvider.h"
#include "ui/character/portrait/SettingsReader.h"

namespace CharacterViewIntegration {

void PortraitProviderInstaller::InstallBindings(di::Container& container) {
    container.Bind<PortraitProvider>().AsSingle();
    container.Bind<CharacterClothesProvider>().AsSingle();
    // Needs a factory because the table of ages is read from the settings and not bound in the
    // container.
    container.Bind<CharacterAgeProvider>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CharacterAgeProvider>(context.Resolve<GameCore::LifeTime>(),
                                                          SettingsReader().GetCharacterAgeByYearsTable());
        })
        .AsSingle();
    // The mood depends on happiness, so the factory passes on the group's Happiness() and not the
    // group itself.
    container.Bind<CharacterMoodProvider>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CharacterMoodProvider>(
                context.Resolve<GameCore::WelfareGroup>()->Happiness(),
                SettingsReader().GetCharacterMoodByHappinessTable());
        })
        .AsSingle();
}

}  // namespace CharacterViewIntegration
