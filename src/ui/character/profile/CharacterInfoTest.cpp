/*
 * Checks the character info from its source to the screen: the provider's values, the icon's
 * sprite path, the choice of text pattern and the icon component. The objects are wired by hand
 * through constructors and Init, without a container. Only the booster manager is a fake; the
 * sprites of the last test come from the game's data directory.
 */
#include "ui/character/profile/CharacterInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/LifeTime.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "platform/culture/Culture.h"
#include "ui/character/profile/CharacterIconAtlas.h"
#include "ui/character/profile/CharacterIconBehaviour.h"
#include "ui/character/profile/CharacterInfoFormatterBehaviour.h"
#include "ui/character/profile/CharacterInfoProvider.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace GameView {
namespace {

// Knows a single booster, and the flag switches it on and off, so a test can end it without
// letting time pass.
class FakeBoosters final : public IBoosterManager {
public:
    bool Immortal = false;
    bool IsActive(std::string_view name) const override { return Immortal && name == "Immortal"; }
};

TEST(CharacterInfoTest, AnImmortalCharacterHasUnlimitedYearsUntilTheBoosterEnds) {
    auto state = std::make_shared<CharacterState>(CharacterState{"Ann", "Woman"});
    auto lifeTime = std::make_shared<GameCore::LifeTime>();
    // The age is read back as 40, while 121 is read back as 11 years left, so the second argument
    // is not itself a number of years.
    lifeTime->Set(40, 121);
    auto boosters = std::make_shared<FakeBoosters>();
    const CharacterInfoProvider provider{state, lifeTime, std::shared_ptr<IBoosterManager>(boosters)};
    EXPECT_EQ(provider.GetValue(), (CharacterInfo{"Ann", "Woman", 40, 11}));
    boosters->Immortal = true;
    EXPECT_TRUE(provider.GetValue().IsImmortal());
    // The marker is written out as a decimal, so a changed ImmortalYearsLeft would fail here.
    EXPECT_EQ(provider.GetYearsLeft(), 4294967295u);
    boosters->Immortal = false;
    EXPECT_EQ(provider.GetYearsLeft(), 11u);
    // A null manager must give the same 11 years as a manager whose booster is off.
    EXPECT_EQ(CharacterInfoProvider(state, lifeTime, nullptr).GetYearsLeft(), 11u);
}

TEST(CharacterInfoTest, IconSpritesAreTheModelAndTag) {
    const CharacterIconAtlas atlas;
    // The name is left empty because the path does not use it. This atlas has no sprites, so the
    // path is returned without checking that a picture exists.
    EXPECT_EQ(atlas.GetSprite({{"", "M"}, "T"}), "CharacterIcons/MT");
    EXPECT_EQ(atlas.GetSprite({{"", "M"}, ""}), "CharacterIcons/M");
}

}  // namespace
}  // namespace GameView

namespace GameView {
namespace {

TEST(CharacterInfoTest, TheImmortalPatternIsUsedOnlyWhenSetAndTheCharacterIsImmortal) {
    auto context = std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    auto table = std::make_shared<LocalizationUtils::TranslationTable>();
    table->Set("GUI/Info", "{Name} lives");
    table->Set("GUI/Forever", "{Name} forever");
    auto localization = std::make_shared<LocalizationUtils::Localization>(context, table);
    engine::Engine engine;
    auto* formatter = engine.GetScenes()
                          .GetActiveScene()
                          .CreateObject("Info")
                          ->AddComponent<CharacterInfoFormatterBehaviour>();
    // Without a localization UpdateText would return early and no text would be recorded.
    formatter->Init(localization);
    formatter->m_Format.m_LocalizationPattern = "GUI/Info";
    std::vector<std::string> texts;
    // Keeps every text in order, so the final comparison shows which pattern each call used.
    formatter->m_OnValueChanged.AddListener([&](const std::string& text) { texts.push_back(text); });

    // Immortal, but no immortal pattern is set yet, so m_Format is used and gives "Ann lives".
    formatter->UpdateText({"Ann", "Woman", 40, CharacterInfo::ImmortalYearsLeft});
    EXPECT_TRUE(formatter->IsImmortalCharacter());
    // Affects the next call only: the same info now gives "Ann forever".
    formatter->m_ImmortalCharacterFormat.m_LocalizationPattern = "GUI/Forever";
    formatter->UpdateText({"Ann", "Woman", 40, CharacterInfo::ImmortalYearsLeft});
    // With 10 years left the character is mortal again, so the normal pattern returns although the
    // immortal one is still set.
    formatter->UpdateText({"Ann", "Woman", 41, 10});
    EXPECT_FALSE(formatter->IsImmortalCharacter());
    EXPECT_EQ(texts, (std::vector<std::string>{"Ann lives", "Ann forever", "Ann lives"}));
}

}  // namespace
}  // namespace GameView

namespace GameView {
namespace {

TEST(CharacterInfoTest, TheIconShowsTheModelsPictureOnceAndHidesAMissingOne) {
    auto sprites = std::make_shared<engine::Sprites>();
    // An assertion that stops the test, since without loaded sprites every icon would count as
    // missing.
    ASSERT_TRUE(sprites->Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR))));
    auto atlas =
        std::make_shared<CharacterIconAtlas>(std::string(CharacterIconAtlas::ResourcesPath), sprites);
    auto state = std::make_shared<CharacterState>(CharacterState{"Ann", "Woman"});
    auto provider =
        std::make_shared<CharacterInfoProvider>(state, std::make_shared<GameCore::LifeTime>(), nullptr);
    engine::Engine engine;
    auto make = [&](std::string tag) {
        engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Icon");
        // Kept inactive while it is wired: Start runs once and would leave the icon unset if it
        // came before the provider, tag and image.
        object->SetActive(false);
        auto* icon = object->AddComponent<CharacterIconBehaviour>();
        icon->Init(provider, atlas);
        icon->m_Tag = std::move(tag);
        icon->m_Image = object->AddComponent<engine::widgets::Image>();
        object->SetActive(true);
        return icon;
    };
    CharacterIconBehaviour* plain = make("");
    CharacterIconBehaviour* tagged = make("Gold");
    // Lets both components start; "Woman" has a picture, while "Woman" with "Gold" has none and is
    // hidden.
    engine.Tick(0.1f);
    EXPECT_EQ(plain->m_Image->GetSprite(), "CharacterIcons/Woman");
    EXPECT_TRUE(plain->m_Image->IsEnabled());
    EXPECT_FALSE(tagged->m_Image->IsEnabled()) << "no CharacterIcons/WomanGold";
    // The shared state changes after Start, so a component that read it again would now show
    // "CharacterIcons/Man".
    state->Model = "Man";
    engine.Tick(0.1f);
    EXPECT_EQ(plain->m_Image->GetSprite(), "CharacterIcons/Woman") << "set once at start";
}

}  // namespace
}  // namespace GameView
