/*
 * Binds the text and language services into the container it is given. The factories resolve what
 * they need from the container passed to them, so the translation loader is put together from the
 * tag processors, the translation table and the engine's resources. Three objects are bound as
 * language handlers: one for the format context, one for the loader, and the date formatter
 * itself.
 */
#include "flow/install/frame/FormatContextInstaller.h"

#include "engine/resources/Resources.h"
#include "frame/objects/TemplateSource.h"
#include "platform/culture/LanguagePreference.h"
#include "ui/dates/DateFormatter.h"
#include "util/localization/FormatContextLanguageHandler.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/IRichTextTagProcessor.h"
#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSaveHandler.h"
#include "util/localization/LanguageSelectTemplates.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizationConfig.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/LocalizationLoaderLanguageHandler.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/StyleRichTextTagProcessor.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"

namespace ProjectConfig {

void FormatContextInstaller::InstallBindings(di::Container& container) {
    using namespace LocalizationUtils;
    ProjectUtils::BindTemplates<LanguageSelectTemplates>(container);
    container.Bind<TranslationTable>().AsSingle();
    container.Bind<LanguageSelector>()
        .FromMethod([](di::Container& context) {
            std::vector<std::string> available = LocalizationConfig::GetAvailableLanguages();
            return std::make_shared<LanguageSelector>(available,
                                                      *context.Resolve<platform::ILanguagePreference>());
        })
        .AsSingle();
    container.Bind<TextUtils::FormatContext>()
        .FromMethod([] { return std::make_shared<TextUtils::FormatContext>(); })
        .AsSingle();
    // FromResolve hands out the FormatContext bound above, so users of the interface and of the
    // class share one object.
    container.Bind<TextUtils::IFormatContext>().To<TextUtils::FormatContext>().FromResolve();
    container.Bind<Localization>().AsSingle();
    container.Bind<IRichTextTagProcessor>()
        .FromMethod([]() -> std::shared_ptr<IRichTextTagProcessor> {
            return StyleRichTextTagProcessor::CreateDefault();
        })
        .AsSingle();
    container.Bind<RichTextTagsProcessor>()
        .FromMethod([](di::Container& context) {
            // ResolveAll gathers every bound tag processor, so another one joins by a binding
            // alone, without a change to this factory.
            return std::make_shared<RichTextTagsProcessor>(context.ResolveAll<IRichTextTagProcessor>());
        })
        .AsSingle();
    container.Bind<LocalizationLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<LocalizationLoader>(
                context.Resolve<RichTextTagsProcessor>(), context.Resolve<TranslationTable>(),
                context.Resolve<engine::Resources>(), std::string(LocalizationLoader::DefaultResourcesPath));
        })
        .AsSingle();
    container.Bind<LanguageManager>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<LanguageSaveHandler>().AsSingle();
    // NonLazy has this one built without waiting for another object to ask for it.
    container.Bind<FormattersInstaller>().AsSingle().NonLazy();
    container.Bind<LanguageDispatcher>().AsSingle();
    // Binding order is handler order: the format context's handler comes before the loader's, and
    // the date formatter is last.
    container.Bind<ILanguageHandler>().To<FormatContextLanguageHandler>().AsSingle();
    container.Bind<ILanguageHandler>().To<LocalizationLoaderLanguageHandler>().AsSingle();
    container.Bind<GameView::DateFormatter>()
        .FromMethod([] { return std::make_shared<GameView::DateFormatter>(); })
        .AsSingle();
    // Resolves to the DateFormatter bound just above, so the handler in the list is the same
    // object that others get by its class.
    container.Bind<ILanguageHandler>().To<GameView::DateFormatter>().FromResolve();
}

}  // namespace ProjectConfig
