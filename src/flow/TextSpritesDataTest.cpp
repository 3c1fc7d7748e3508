/*
 * Checks that every sprite named inline in the localized tables, in a formatted coins price and in
 * the coin sign can be found in the sprite table. Names are gathered first, each with one place
 * that uses it, and looked up at the end, so a single run lists all the missing ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/text/TextSpan.h"
#include "rewards/texts/CoinSign.h"
#include "store/items/SoftCurrencyPriceFormatter.h"
#include "util/localization/CSVReader.h"

namespace {

// The sprites a text draws inline, read as the text widget reads them.
std::vector<std::string> InlineSprites(std::string_view text) {
    std::vector<std::string> names;
    // Only spans that draw a sprite carry a name; plain text spans are skipped. A name used twice
    // is returned twice.
    for (const engine::widgets::TextSpan& span : engine::widgets::ParseTextMarkup(text, {}, 10.0f)) {
        if (!span.Sprite.empty()) {
            names.push_back(span.Sprite);
        }
    }
    return names;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// An inline sprite missing from the table draws the magenta fallback in the middle of the line.
TEST(TextSpritesDataTest, EveryInlineSpriteOfTheTextsAndTheCodeIsARowOfTheSpriteTable) {
    engine::Sprites sprites;
    ASSERT_TRUE(sprites.Load(engine::Resources(LIFESIM_DATA_DIR)));

    std::map<std::string, std::string> usedBy;  // sprite name -> one place that names it
    auto collect = [&](std::string_view text, const std::string& where) {
        for (std::string& name : InlineSprites(text)) {
            // emplace keeps the first place for a name that comes up again.
            usedBy.emplace(std::move(name), where);
        }
    };

    const std::string price =
        StoreItemsIntegration::SoftCurrencyPriceFormatter().Print(ProjectUtils::BigNumber(1500));
    // Makes sure that the price really holds a sprite; without one, collecting from it would check
    // nothing.
    ASSERT_EQ(InlineSprites(price).size(), 1u) << price;
    collect(price, "the store's coins price");
    collect(RewardSystem::CoinSign, "the coin sign");

    const std::filesystem::path folder = std::filesystem::path(LIFESIM_DATA_DIR) / "Localization";
    std::size_t tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") {
            continue;
        }
        ++tables;
        const std::string text = ReadFile(entry.path());
        const std::string table = entry.path().lexically_relative(folder).string();
        // Each table is read once per language, since a translation may name other sprites than
        // the default text.
        for (const char* language :
             {"Default", "es", "pt-BR", "de", "fr", "ru", "tr", "ja", "ko", "zh-Hans"}) {
            LocalizationUtils::CSVReader({language}, nullptr)
                .Read(text, [&](std::string key, std::string value) {
                    collect(value, table + " " + key + " (" + language + ")");
                });
        }
    }
    // Guards against a wrong or nearly empty folder, where the loop below would pass with little
    // to check.
    EXPECT_GT(tables, 20u);

    for (const auto& [name, where] : usedBy) {
        EXPECT_NE(sprites.Find(name), nullptr) << "no sprite \"" << name << "\", named by " << where;
    }
}

}  // namespace
