/*
 * Binds one shared glossary, built by CreateGlossary with its tag table filled, and the reward
 * titles that read from it.
 */
#include "ui/items/glossary/GlossaryInstaller.h"

#include <string>

#include "ui/items/glossary/RewardItemTitles.h"
#include "util/localization/Localization.h"

namespace ItemsTexts {

void GlossaryInstaller::InstallBindings(di::Container& container) {
    container.Bind<Glossary>().FromMethod(&CreateGlossary).AsSingle();
    container.Bind<RewardSystem::IItemTitles>().To<RewardItemTitles>().AsSingle();
}

std::shared_ptr<Glossary> GlossaryInstaller::CreateGlossary(di::Container& context) {
    // TryResolve lets the glossary be built without a character state; it then gives only the
    // plain texts.
    auto glossary = std::make_shared<Glossary>(context.Resolve<LocalizationUtils::Localization>(),
                                               context.TryResolve<GameView::CharacterState>());
    glossary->SetTag(std::string(Glossary::TitleTag), "ItemsTitles");
    glossary->SetTag(std::string(Glossary::DetailsTag), "ItemsDetails");
    return glossary;
}

}  // namespace ItemsTexts
