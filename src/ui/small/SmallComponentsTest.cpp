/*
 * Runs small UI components inside a real engine and checks what they do to the widgets and objects
 * around them. The tests share a fixture that gives each one a fresh engine with a single object
 * in the active scene. A test adds the component to that object, sets it up by hand, advances the
 * engine through Frames where time matters, and reads the result back from a widget, a rectangle
 * or the recording Counter.
 */
#include "ui/small/SmallComponents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace std::chrono;

class SmallComponentsTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor's body, so the
    // console is quiet during the test itself but not while m_Engine is created or torn down.
    SmallComponentsTest() { engine::Log::SetConsoleEnabled(false); }
    ~SmallComponentsTest() override { engine::Log::SetConsoleEnabled(true); }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(dt);
        }
    }

    engine::Engine m_Engine;
    // Has to stay below m_Engine: members are initialised in order of declaration, and this one
    // calls into the engine.
    engine::GameObject* m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Piece");
};

TEST_F(SmallComponentsTest, TheSliderShowsItsTiltAtZeroAndSlidesOncePerNewValue) {
    auto* slider = m_Object->AddComponent<engine::widgets::Slider>();
    auto* single = m_Object->AddComponent<SingleImageSlider>();
    for (const auto& [value, shown] :
         std::vector<std::pair<float, float>>{{0.0f, 0.06f}, {0.5f, 0.53f}, {1.0f, 1.0f}}) {
        single->SetValue01(value, false);
        EXPECT_FLOAT_EQ(slider->GetValue(), shown) << value;
    }
    auto& tweens = engine::tween::TweenManager::For(m_Engine);
    // The loop left the slider at 1, so going to 0 is a real change.
    single->SetValue01(0.0f, true);
    single->SetValue01(0.0f, true);
    EXPECT_EQ(tweens.GetActiveCount(), 1) << "the same value twice starts one slide";
    // 30 frames of 1/60 s are half a second, by which time the slide has to be over.
    Frames(30);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.06f);
}

TEST_F(SmallComponentsTest, TheCoinsIconFollowsTheAmount) {
    auto atlas = GameView::CoinsRewardIconSpriteAtlas::CreateDefault();
    // A threshold belongs to the higher icon: 9999 still shows the first, 10000 already the
    // second.
    const std::vector<std::pair<double, std::string>> cases{{9999, "Icons/Premium/Coins1"},
                                                            {10000, "Icons/Premium/Coins2"},
                                                            {150000, "Icons/Premium/Coins3"},
                                                            {250000, "Icons/Premium/Coins3"},
                                                            {2000000, "Icons/Premium/Coins5"}};
    for (const auto& [amount, sprite] : cases) {
        EXPECT_EQ(atlas->GetIconSprite(ProjectUtils::BigNumber(amount)), sprite) << amount;
    }
}

class Counter final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    // One letter per call, in call order: "uA" is a plain update followed by an animated one.
    std::string Seen;
    void UpdateView(bool animated) override { Seen += animated ? "A" : "u"; }
};

TEST_F(SmallComponentsTest, TheDailyRefresherRunsOncePerGameDay) {
    auto calendar = std::make_shared<GameCore::Calendar>();
    calendar->Set(year{2020} / 1 / 1, year{2020} / 1 / 1);
    auto* counter = m_Object->AddComponent<Counter>();
    engine::GameObject* child = m_Object->CreateChild("Child");
    auto* inner = child->AddComponent<Counter>();
    auto* daily = m_Object->AddComponent<GameView::DailyUpdatorBehaviour>();
    daily->Init(calendar);
    daily->m_Mode = GameView::DailyUpdatorBehaviour::Mode::Single;
    Frames(1);
    EXPECT_EQ(counter->Seen, "uA") << "the first frame refreshes too";
    Frames(5);
    EXPECT_EQ(counter->Seen, "uA") << "nothing inside the same day";
    calendar->NextDay();
    // Two frames but one change of day, so a single "A" is added.
    Frames(2);
    EXPECT_EQ(counter->Seen, "uAA");
    EXPECT_EQ(inner->Seen, "") << "Single: only its own object";
}

TEST_F(SmallComponentsTest, TheBackgroundFollowsTheTextSizeButNotItsPositionAlone) {
    engine::GameObject* text = m_Object->CreateChild("Text");
    engine::GameObject* back = m_Object->CreateChild("Back");
    text->GetRectTransform().SetSizeDelta({100.0f, 20.0f});
    auto* fitter = m_Object->AddComponent<TextSizeFitter>();
    // Switched off while the fields are filled, so that the activation below finds both rectangles
    // and the padding in place.
    m_Object->SetActive(false);
    fitter->m_TextHolderRectTransform = &text->GetRectTransform();
    fitter->m_TargetRectTransform = &back->GetRectTransform();
    fitter->m_ExtraPadding = {10.0f, 6.0f};
    m_Object->SetActive(true);
    EXPECT_EQ(back->GetRectTransform().GetSizeDelta(), (engine::Vector2{110.0f, 26.0f}));
    text->GetRectTransform().SetAnchoredPosition({5.0f, 5.0f});
    Frames(2);
    EXPECT_EQ(back->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{0.0f, 0.0f}))
        << "position alone";
    // The size change brings the position along: the width becomes 140 + 10 = 150, and the (5, 5)
    // set earlier is taken over now.
    text->GetRectTransform().SetSizeDelta({140.0f, 20.0f});
    Frames(2);
    EXPECT_EQ(back->GetRectTransform().GetSizeDelta(), (engine::Vector2{150.0f, 26.0f}));
    EXPECT_EQ(back->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{5.0f, 5.0f}));
}

}  // namespace
