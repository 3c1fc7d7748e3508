/*
 * Checks item texts and icons against the real catalogues, and then the cell components that
 * display the texts. The tests take glossaries, formatters and libraries from one ItemsCore, so
 * they also exercise how these are wired together. One test builds its own translation table
 * instead, to control which titles exist. The catalogue tests gather all names first and guard
 * against an empty or meaningless run before they loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/cells/icons/SpriteAtlas.h"
#include "ui/items/cells/texts/PremiumInfoFormatter.h"
#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/model/Item.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsView {
namespace {

class ItemTextsTest : public testing::Test {
protected:
    // A name the library does not know is formatted with an empty category.
    std::string Info(const std::string& name) {
        auto record = Core.Get<GameItemsSettings::Library>()->GetItem(name);
        return Core.Get<PremiumInfoFormatterBehaviour::IFormatter>()->Format(
            Item(name, record ? record->Category : ""));
    }

    // Each test gets a fresh core, as the fixture is built anew for every one of them.
    ItemsViewIntegration::Testing::ItemsCore Core;
};

TEST_F(ItemTextsTest, TitlesAndDetailsByItemName) {
    auto glossary = Core.Get<ItemsTexts::Glossary>();
    EXPECT_EQ(glossary->GetTitle("Job1.1"), "Dishwasher");
    EXPECT_EQ(glossary->GetDetails("Food1"), "Whatever is left in the fridge.");
    EXPECT_EQ(glossary->GetTitle("NoSuchItem"), std::nullopt);
    // A tag without an entry is a table name itself.
    EXPECT_EQ(glossary->GetText("Job1.1", "ItemsTitles"), "Dishwasher");

    // Every item of the catalogues has both texts.
    std::vector<std::string> names;
    for (const auto& category : ItemsDefinition::ItemsCategory::GetInventoryCategories()) {
        for (const auto& item : Core.Life->InventoryLibrary->GetItems(category)) {
            names.push_back(item->Name);
        }
    }
    for (const auto& job : *Core.Life->JobLibrary) {
        names.push_back(job->Name);
    }
    for (const auto& course : *Core.Life->EducationLibrary) {
        names.push_back(course->Name);
    }
    // Without this bound, catalogues that loaded empty would let the loop below pass with nothing
    // checked.
    EXPECT_GT(names.size(), 130u);
    for (const std::string& name : names) {
        EXPECT_TRUE(glossary->GetTitle(name).has_value()) << name;
        EXPECT_TRUE(glossary->GetDetails(name).has_value()) << name;
    }
}

TEST_F(ItemTextsTest, EveryCatalogueItemHasAnIconForEveryModel) {
    auto sprites = BaseItemsView::SpriteResources::FromResources(Core.Life->Resources);
    auto character = std::make_shared<GameView::CharacterState>();
    SpriteAtlas atlas(character, sprites);
    // An atlas that found icons for unknown names would make the checks below worthless, so the
    // test stops here in that case.
    ASSERT_FALSE(atlas.GetIconSprite(Item("NoSuchItem", "Food")).has_value()) << "the art table is read";
    std::vector<Item> items;
    for (const auto& category : ItemsDefinition::ItemsCategory::GetInventoryCategories()) {
        for (const auto& item : Core.Life->InventoryLibrary->GetItems(category)) {
            items.emplace_back(item->Name, item->Category);
        }
    }
    for (const auto& job : *Core.Life->JobLibrary) {
        // Jobs take their category from the settings library, so each job must have a record
        // there; courses below use a fixed category.
        auto record = Core.Get<GameItemsSettings::Library>()->GetItem(job->Name);
        items.emplace_back(job->Name, record->Category);
    }
    for (const auto& course : *Core.Life->EducationLibrary) {
        items.emplace_back(course->Name, "Education");
    }
    for (const char* model : {"Man", "Woman", "Person"}) {
        // The atlas shares this character, so changing the model here is enough and no new atlas
        // is needed.
        character->Model = model;
        for (const Item& item : items) {
            EXPECT_TRUE(atlas.GetIconSprite(item).has_value()) << model << " " << item.Name();
        }
    }
}

TEST_F(ItemTextsTest, PremiumInfoComparesWithThePlainItem) {
    struct Case {
        const char* Item;
        const char* Text;
    };
    // The rows cover three outcomes: a premium item is compared with a plain one, a best item gets
    // its category's own line, and food shows its details instead.
    const Case cases[] = {
        {"PremiumTransport2", "As good as Sports car"},
        {"PremiumAccommodation1", "As good as Two-room flat"},
        {"Transport8", "The best transport there is"},
        {"Accommodation10", "The best home there is"},
        {"Food1", "Whatever is left in the fridge."},
        {"PremiumFood1", "Delicacies delivered to your door."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Info(c.Item), c.Text) << c.Item;
    }
}

TEST_F(ItemTextsTest, APlainItemWithoutATitleGivesNoPremiumInfo) {
    // A table of its own starts with the format but no item titles, so the missing title is the
    // only thing that stops the text.
    auto table = std::make_shared<LocalizationUtils::TranslationTable>();
    table->Set("GUI/PremiumAccommodation", "As good as {0}");
    auto localization = std::make_shared<LocalizationUtils::Localization>(Core.Context, table);
    auto glossary = std::make_shared<ItemsTexts::Glossary>(localization);
    glossary->SetTag("Title", "ItemsTitles");
    PremiumInfoFormatter formatter(glossary, Core.Get<GameCore::ItemsInfoResolver>());
    formatter.SetTexts("Accommodation",
                       LocalizationUtils::LocalizedString(localization, "GUI/PremiumAccommodation"));
    // The result is empty rather than "As good as " with nothing behind it.
    EXPECT_EQ(formatter.Format(Item("PremiumAccommodation1", "Accommodation")), "");
    // The formatter reads the title at each call, so an entry added to the shared table shows up
    // without setting the texts again.
    table->Set("ItemsTitles/Accommodation6", "Flat");
    EXPECT_EQ(formatter.Format(Item("PremiumAccommodation1", "Accommodation")), "As good as Flat");
    // No texts were set for this category, so there is no format to fill.
    EXPECT_EQ(formatter.Format(Item("Food1", "Food")), "");
}

TEST_F(ItemTextsTest, TextComponentsOfACell) {
    engine::GameObject* cell = Core.Engine.GetScenes().GetActiveScene().CreateObject("Cell");
    auto* title = cell->AddComponent<TextProviderBehaviour>();
    std::string titleText = "<none>";
    title->m_OnValueChanged.AddListener([&](const std::string& text) { titleText = text; });
    title->SetItem(std::make_shared<Item>("Job1.1", "Job"));
    EXPECT_EQ(titleText, "") << "no glossary";
    title->Init(Core.Get<TextProviderBehaviour::IGlossary>(), Core.Localization);
    title->m_UpperCase = true;
    // The component sits on a child, so the SetItem helper below has to reach beyond the cell
    // object itself.
    auto* details = cell->CreateChild("Details")->AddComponent<PremiumInfoFormatterBehaviour>();
    details->Init(Core.Get<PremiumInfoFormatterBehaviour::IFormatter>());
    std::string detailsText;
    details->m_OnValueChanged.AddListener([&](const std::string& text) { detailsText = text; });

    BaseItemsView::ItemsHelper::SetItem(*cell, std::make_shared<const Item>("Job1.1", "Job"));
    EXPECT_EQ(titleText, "DISHWASHER");
    EXPECT_EQ(detailsText, "Hard work for little pay.");
    title->m_UpperCase = false;
    // The tag is changed between items and takes effect at the next SetItem.
    title->m_Tag = TextProviderBehaviour::TextTag::Details;
    title->SetItem(std::make_shared<Item>("Food2", "Food"));
    EXPECT_EQ(titleText, "Cheap, fast and filling enough.");
    // A null item and an unknown one both have to clear the previous text, so that a reused cell
    // does not keep showing it.
    title->SetItem(nullptr);
    EXPECT_EQ(titleText, "");
    title->SetItem(std::make_shared<Item>("NoSuchItem", "Food"));
    EXPECT_EQ(titleText, "");
}

}  // namespace
}  // namespace ItemsView
