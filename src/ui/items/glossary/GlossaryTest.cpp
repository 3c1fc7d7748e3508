#include "ui/items/glossary/Glossary.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/CharacterState.h"
#include "shell/testing/Texts.h"

namespace ItemsTexts {
namespace {

struct ModelCase {
    const char* Model;
    const char* Details;
};

// The engagement's text says who wears the ring from the character's side: a woman wears it
// herself, a man's fiancée wears it; the partner's own gender is never assumed.
TEST(GlossaryTest, APartnersTextFollowsTheCharactersModel) {
    GameView::Testing::Texts texts;
    texts.LoadGameTexts();
    auto character = std::make_shared<GameView::CharacterState>();
    Glossary glossary(texts.Localization, character);
    glossary.SetTag(std::string(Glossary::DetailsTag), "ItemsDetails");
    glossary.SetTag(std::string(Glossary::TitleTag), "ItemsTitles");
    const ModelCase cases[] = {
        {"Man", "The ring is on her finger."},
        {"Woman", "The ring is on your finger."},
        {"Person", "The ring is on your partner's finger."},
        {"", "The ring is on your partner's finger."},
    };
    for (const ModelCase& expected : cases) {
        SCOPED_TRACE(expected.Model);
        // A new life may change the model of the same character.
        character->Model = expected.Model;
        EXPECT_EQ(glossary.GetDetails("Marital5"), std::optional<std::string>(expected.Details));
        EXPECT_EQ(glossary.GetTitle("Marital5"), std::optional<std::string>("Engaged")) << "no variant";
        EXPECT_EQ(glossary.GetDetails("Marital6"), std::optional<std::string>("A wedding and a honeymoon."));
    }
    EXPECT_EQ(glossary.GetDetails("Marital99"), std::nullopt);
    Glossary withoutCharacter(texts.Localization);
    withoutCharacter.SetTag(std::string(Glossary::DetailsTag), "ItemsDetails");
    EXPECT_EQ(withoutCharacter.GetDetails("Marital5"),
              std::optional<std::string>("The ring is on your partner's finger."));
}

}  // namespace
}  // namespace ItemsTexts
