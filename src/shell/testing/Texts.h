#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "platform/culture/Culture.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/IRichTextTagProcessor.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/StyleRichTextTagProcessor.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace GameView::Testing {

// What a test's screens print with: a format context (English unless given), a translation table
// the test fills and the localization over them.
class Texts {
public:
    explicit Texts(std::shared_ptr<TextUtils::FormatContext> context =
                       std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")))
        : Context(std::move(context)) {}

    // The game's English texts of data/Localization, with their style tags.
    void LoadGameTexts() {
        LocalizationUtils::LocalizationLoader(
            std::make_shared<LocalizationUtils::RichTextTagsProcessor>(
                std::vector<std::shared_ptr<LocalizationUtils::IRichTextTagProcessor>>{
                    LocalizationUtils::StyleRichTextTagProcessor::CreateDefault()}),
            Table, std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)),
            std::string(LocalizationUtils::LocalizationLoader::DefaultResourcesPath))
            .Load({"en"});
    }
    // The game's formatters of values, over the localization.
    void UseGameFormatters() { ProjectConfig::FormattersInstaller::CreateFormatters(*Context, Localization); }

    std::shared_ptr<TextUtils::FormatContext> Context;
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(Context, Table);
};

}  // namespace GameView::Testing
