/*
 * Tests the button looks, the pressed sprite, the touch events and the toggle group on a real
 * engine with simulated pointer events. ButtonsTest builds the widgets and sends taps, and
 * ToggleGroupTest adds a group of three toggles with a record of the indices it raises. Components
 * are configured first and then started by a frame or by activating their object, since several of
 * them read their fields at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "util/buttons/ButtonSecondSpriteBehaviour.h"
#include "util/buttons/ButtonWithSkinsBehaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/buttons/TouchDownBehaviour.h"

namespace ProjectUtils {
namespace {

using engine::PointerEvent;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Selectable;
using engine::widgets::Text;
using engine::widgets::Toggle;

constexpr engine::Rgba Grey{128, 128, 128, 255};
constexpr engine::Rgba Gold{255, 200, 0, 255};

// Widgets placed by their lower-left corner on a canvas-sized root, tapped through pointer events.
class ButtonsTest : public ::testing::Test {
protected:
    // Console logging is off while a test runs, and the destructor turns it on again for whatever
    // runs next.
    ButtonsTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        // Anchors at opposite corners with no extra size stretch the root over its parent, so
        // positions inside it can be used as pointer coordinates.
        m_Root->GetRectTransform().SetAnchorMin({0, 0});
        m_Root->GetRectTransform().SetAnchorMax({1, 1});
        m_Root->GetRectTransform().SetSizeDelta({0, 0});
    }
    ~ButtonsTest() override { engine::Log::SetConsoleEnabled(true); }

    // Anchors and pivot all sit at the lower-left corner, so the rect reads directly as position
    // and size: {10, 10, 100, 50} covers x from 10 to 110 and y from 10 to 60. The Image added
    // here is the one ImageOf returns.
    engine::GameObject* Add(const std::string& name, engine::Rect rect) {
        engine::GameObject* o = m_Root->CreateChild(name);
        engine::RectTransform& rt = o->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({rect.X, rect.Y});
        rt.SetSizeDelta({rect.Width, rect.Height});
        o->AddComponent<Image>();
        return o;
    }

    // A sprite-swap button with a label child.
    Button* AddButton(const std::string& name, engine::Rect rect) {
        engine::GameObject* o = Add(name, rect);
        auto* button = o->AddComponent<Button>();
        button->SetTransition(Selectable::Transition::SpriteSwap);
        // LabelOf finds this child by its name, so the two strings must stay equal.
        o->CreateChild("Label")->AddComponent<Text>();
        return button;
    }

    // Queues the event; nothing reacts to it until Frame ticks the engine.
    void Pointer(PointerEvent::Kind kind, float x, float y) { m_Engine.PushPointerEvent({kind, x, y, 0}); }
    void Frame() { m_Engine.Tick(1.0f / 60.0f); }
    // Press and release at one point go into the same frame, which is enough for a click.
    void Tap(float x, float y) {
        Pointer(PointerEvent::Kind::Down, x, y);
        Pointer(PointerEvent::Kind::Up, x, y);
        Frame();
    }

    static Image* ImageOf(const Selectable* button) { return button->GetGameObject().GetComponent<Image>(); }
    static Text* LabelOf(const Selectable* button) {
        return button->GetGameObject().FindChild("Label")->GetComponent<Text>();
    }

    engine::Engine m_Engine;
    // Takes the engine in its initialiser, so it must stay declared after m_Engine; it is then
    // also destroyed before it.
    engine::widgets::EventSystem m_Events{m_Engine};
    engine::GameObject* m_Root = nullptr;
};

// Covers the two separate settings: SetDisabledState changes the look and leaves clicks working,
// while SetInteractableAndUpdateState changes both.
TEST_F(ButtonsTest, TheDisabledLookIsIndependentOfBeingPressable) {
    Button* button = AddButton("Buy", {10, 10, 100, 50});
    auto* states = button->GetGameObject().AddComponent<ButtonWithStatesBehaviour>();
    states->m_Button = button;
    states->m_Label = LabelOf(button);
    states->m_NormalState = {"GreenButton", "GreenPressed", std::nullopt};
    states->m_DisabledState = {"GreyButton", "GreyPressed", Grey};
    int clicks = 0;
    states->AddListener([&] { ++clicks; });
    // The first frame runs Start, which applies the normal look without a setter being called.
    Frame();
    EXPECT_EQ(ImageOf(button)->GetSprite(), "GreenButton") << "applied at its first start";

    states->SetDisabledState(true);
    EXPECT_EQ(ImageOf(button)->GetSprite(), "GreyButton");
    EXPECT_EQ(button->GetSpriteState().Pressed, "GreyPressed");
    EXPECT_EQ(button->GetSpriteState().Highlighted, "GreyButton");
    EXPECT_EQ(LabelOf(button)->GetColour(), Grey);
    // The point (50, 30) is inside the button, which spans 10 to 110 across and 10 to 60 up.
    Tap(50, 30);
    EXPECT_EQ(clicks, 1) << "still pressable";

    states->SetInteractableAndUpdateState(true);
    EXPECT_EQ(ImageOf(button)->GetSprite(), "GreenButton");
    EXPECT_EQ(LabelOf(button)->GetColour(), Grey) << "a state without a material keeps the label's";
    states->SetInteractableAndUpdateState(false);
    EXPECT_TRUE(states->IsDisabled());
    EXPECT_EQ(ImageOf(button)->GetSprite(), "GreyButton");
    // The count stays at 1, the click from the earlier tap, because the button is not interactable
    // now.
    Tap(50, 30);
    EXPECT_EQ(clicks, 1) << "no longer pressable";

    states->SetText("Sold");
    EXPECT_EQ(LabelOf(button)->GetText(), "Sold");
}

// m_Button and m_Label stay null here, so the test passes if the calls and the start of both
// components get through without a crash.
TEST_F(ButtonsTest, MissingPartsOfAButtonAreSkipped) {
    auto* states = Add("Bare", {10, 10, 10, 10})->AddComponent<ButtonWithStatesBehaviour>();
    states->SetDisabledState(true);
    states->SetText("x");
    states->AddListener([] {});
    auto* skins = Add("BareSkins", {30, 10, 10, 10})->AddComponent<ButtonWithSkinsBehaviour>();
    skins->SetAlternativeState();
    Frame();
    SUCCEED();
}

TEST_F(ButtonsTest, ASkinLaysItsSpritesOverTheBaseSkin) {
    Button* button = AddButton("Play", {10, 10, 100, 50});
    auto* skins = button->GetGameObject().AddComponent<ButtonWithSkinsBehaviour>();
    skins->m_Button = button;
    skins->m_Label = LabelOf(button);
    // The fields are name, normal, pressed and disabled sprite, then label colour. Alternative and
    // Disabled leave some sprites empty on purpose, so that the base skin shows through.
    skins->m_Skins = {{"Normal", "Blue", "BluePressed", "BlueOff", std::nullopt},
                      {"Alternative", "Gold", "", "", Gold},
                      {"Disabled", "", "", "GreyOff", Grey}};
    // A colour no skin uses, so that an unwanted write to the label would show in the check below.
    LabelOf(button)->SetColour(engine::Rgba{1, 2, 3, 255});
    Frame();
    ASSERT_NE(skins->GetCurrentSkin(), nullptr);
    EXPECT_EQ(skins->GetCurrentSkin()->m_Name, "Normal");
    EXPECT_EQ(ImageOf(button)->GetSprite(), "Blue");
    EXPECT_EQ(LabelOf(button)->GetColour(), (engine::Rgba{1, 2, 3, 255})) << "no material anywhere";

    skins->SetAlternativeState();
    EXPECT_EQ(ImageOf(button)->GetSprite(), "Gold");
    EXPECT_EQ(button->GetSpriteState().Highlighted, "Gold");
    EXPECT_EQ(button->GetSpriteState().Pressed, "BluePressed") << "kept from the base skin";
    EXPECT_EQ(button->GetSpriteState().Disabled, "BlueOff");
    EXPECT_EQ(LabelOf(button)->GetColour(), Gold);

    skins->SetDisabledState();
    // The Disabled skin has no normal sprite, so Blue comes from the base, while its GreyOff
    // replaces BlueOff.
    EXPECT_EQ(ImageOf(button)->GetSprite(), "Blue");
    EXPECT_EQ(button->GetSpriteState().Disabled, "GreyOff");
    EXPECT_EQ(LabelOf(button)->GetColour(), Grey);

    // No skin has this name, so the current index becomes -1 and the sprites fall back to the base
    // skin's.
    skins->SetSkin("Unknown");
    EXPECT_EQ(skins->GetCurrentSkin(), nullptr);
    EXPECT_EQ(button->GetSpriteState().Disabled, "BlueOff") << "the base look alone";
}

TEST_F(ButtonsTest, WithoutANormalSkinTheFirstIsTheBaseAndNoneIsCurrent) {
    Button* button = AddButton("Pick", {10, 10, 100, 50});
    auto* skins = button->GetGameObject().AddComponent<ButtonWithSkinsBehaviour>();
    skins->m_Button = button;
    // Neither skin is called Normal: Start finds no current skin, and the base falls back to the
    // first in the list.
    skins->m_Skins = {{"A", "SpriteA", "PressedA", "", std::nullopt}, {"B", "SpriteB", "", "", std::nullopt}};
    Frame();
    EXPECT_EQ(skins->GetCurrentSkin(), nullptr);
    EXPECT_EQ(ImageOf(button)->GetSprite(), "SpriteA");
    skins->SetSkin("B");
    EXPECT_EQ(ImageOf(button)->GetSprite(), "SpriteB");
    // B has no pressed sprite of its own, so A's is used, as A is still the base.
    EXPECT_EQ(button->GetSpriteState().Pressed, "PressedA");
}

TEST_F(ButtonsTest, ANewSkinButtonHasTheThreeBuiltInSkins) {
    // Built directly, without an object or engine, since just the default value of m_Skins is
    // looked at.
    ButtonWithSkinsBehaviour skins;
    ASSERT_EQ(skins.m_Skins.size(), 3u);
    EXPECT_EQ(skins.m_Skins[0].m_Name, "Normal");
    EXPECT_EQ(skins.m_Skins[1].m_Name, "Disabled");
    EXPECT_EQ(skins.m_Skins[2].m_Name, "Alternative");
}

TEST_F(ButtonsTest, SecondSpriteAndTouchEventsFollowThePointer) {
    engine::GameObject* o = m_Root->CreateChild("Card");
    // Kept inactive while it is set up, so that Awake runs with m_Target and its sprite in place.
    // Had Awake run earlier, the remembered sprite would be empty and the release could not bring
    // CardBack back.
    o->SetActive(false);
    o->GetRectTransform().SetAnchorMin({0, 0});
    o->GetRectTransform().SetAnchorMax({0, 0});
    o->GetRectTransform().SetPivot({0, 0});
    o->GetRectTransform().SetSizeDelta({100, 100});
    auto* image = o->AddComponent<Image>();
    image->SetSprite("CardBack");
    auto* second = o->AddComponent<ButtonSecondSpriteBehaviour>();
    second->m_Target = image;
    second->m_PressedSprite = "CardPressed";
    auto* touch = o->AddComponent<TouchDownBehaviour>();
    std::vector<std::string> journal;
    touch->m_OnTouchDown.AddListener([&] { journal.push_back("down"); });
    touch->m_OnTouchUp.AddListener([&] { journal.push_back("up"); });
    o->SetActive(true);

    // Press and release get a frame each here, unlike in Tap, so that the pressed sprite can be
    // seen between them.
    Pointer(PointerEvent::Kind::Down, 50, 50);
    Frame();
    EXPECT_EQ(image->GetSprite(), "CardPressed");
    Pointer(PointerEvent::Kind::Up, 50, 50);
    Frame();
    EXPECT_EQ(image->GetSprite(), "CardBack");
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
}

// Answers with a fixed index and records the tags it is asked about, which shows both how often
// the group asks and with which tag.
class FixedController final : public ToggleGroupBehaviour::IController {
public:
    explicit FixedController(int index) : m_Index(index) {}
    int GetActiveToggleIndex(const std::string& tag) override {
        Tags.push_back(tag);
        return m_Index;
    }
    std::vector<std::string> Tags;

private:
    int m_Index;
};

class ToggleGroupTest : public ButtonsTest {
protected:
    // Three toggles side by side at x = 0, 100, 200; the group inactive until Enable.
    ToggleGroupTest() {
        m_Object = m_Root->CreateChild("Sections");
        // Inactive from the start, so a test can give the group a controller or an index before it
        // is enabled.
        m_Object->SetActive(false);
        m_Group = m_Object->AddComponent<ToggleGroupBehaviour>();
        for (int i = 0; i < 3; ++i) {
            // Each toggle is 90 wide in a step of 100, so x = 150 falls on the second one, which
            // spans 100 to 190. The order of adding sets the index.
            engine::GameObject* o = Add("Toggle" + std::to_string(i), {i * 100.0f, 0, 90, 50});
            m_Group->m_Toggles.push_back(o->AddComponent<Toggle>());
        }
        m_Group->m_Tag = "Job";
        // Records raised changes, so an empty m_Changes means the group told its listeners
        // nothing.
        m_Group->OnActiveToggleChanged.AddListener([this](int index) { m_Changes.push_back(index); });
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (Toggle* toggle : m_Group->m_Toggles) {
            states.push_back(toggle->IsOn());
        }
        return states;
    }

    engine::GameObject* m_Object = nullptr;
    ToggleGroupBehaviour* m_Group = nullptr;
    std::vector<int> m_Changes;
};

// With three toggles the valid answers are 0 to 2. The answer 2 is taken, while -1 and 3 lie just
// outside and leave the index 1 that was set beforehand.
TEST_F(ToggleGroupTest, ControllerPicksTheInitialIndexWhenItIsInRange) {
    struct Case {
        int Answer;
        int Expected;
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {-1, 1}, {3, 1}}) {
        // Every case needs a fresh activation, because the controller is asked when the group
        // becomes active.
        m_Object->SetActive(false);
        auto controller = std::make_shared<FixedController>(c.Answer);
        m_Group->Init(controller);
        m_Group->SetActiveToggleIndex(1);
        m_Object->SetActive(true);
        EXPECT_EQ(m_Group->ActiveToggleIndex(), c.Expected) << c.Answer;
        // A single entry shows that the group asked exactly once, with its own tag.
        EXPECT_EQ(controller->Tags, std::vector<std::string>{"Job"});
        EXPECT_EQ(States(), (std::vector<bool>{c.Expected == 0, c.Expected == 1, c.Expected == 2}));
    }
    // Choosing the initial toggle is not a change, so none of the three cases raised an index.
    EXPECT_TRUE(m_Changes.empty());
}

TEST_F(ToggleGroupTest, TurningOnAnotherToggleRaisesItsIndexOnce) {
    m_Object->SetActive(true);
    // Without a controller or an index set by code, the first toggle is the active one.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    Tap(150, 25);
    EXPECT_EQ(m_Changes, std::vector<int>{1});
    EXPECT_EQ(m_Group->ActiveToggleIndex(), 1);
    m_Group->m_Toggles[1]->SetIsOn(true);
    m_Group->m_Toggles[1]->SetIsOn(false);
    EXPECT_EQ(m_Changes, std::vector<int>{1}) << "the active toggle again, then off: nothing";
}

TEST_F(ToggleGroupTest, SettingTheIndexByCodeRaisesNothing) {
    m_Object->SetActive(true);
    m_Group->SetActiveToggleIndex(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(m_Changes.empty());
    // Turning on a toggle directly, after the index was set by code, does raise its index; the
    // earlier change to 2 is still absent from the record.
    m_Group->m_Toggles[0]->SetIsOn(true);
    EXPECT_EQ(m_Changes, std::vector<int>{0}) << "listening again after the change";
    EXPECT_EQ(m_Group->GetToggle(2), m_Group->m_Toggles[2]);
    // With three toggles, 3 is one past the last index and gives null.
    EXPECT_EQ(m_Group->GetToggle(3), nullptr);
}

TEST_F(ToggleGroupTest, ADisabledGroupDoesNotListen) {
    m_Object->SetActive(true);
    // Disables the component and leaves its object active; toggle 2 then goes on unnoticed, and
    // the active index stays 0.
    m_Group->SetEnabled(false);
    m_Group->m_Toggles[2]->SetIsOn(true);
    EXPECT_TRUE(m_Changes.empty());
    EXPECT_EQ(m_Group->ActiveToggleIndex(), 0);
}

// The group lets go of its toggles on disable; one of them may be gone by then (under ASan,
// touching it would read freed memory).
TEST_F(ToggleGroupTest, AToggleDestroyedWhileTheGroupListensIsNotTouchedOnDisable) {
    m_Object->SetActive(true);
    // The pointer in m_Toggles[2] dangles from here on, so the test uses just the second toggle
    // afterwards.
    m_Group->m_Toggles[2]->GetGameObject().DestroyImmediate();
    m_Object->SetActive(false);
    m_Group->m_Toggles[1]->SetIsOn(true);
    EXPECT_TRUE(m_Changes.empty());
    // No listeners left on a surviving toggle shows that the disable still released it, despite
    // the destroyed one in the list.
    EXPECT_EQ(m_Group->m_Toggles[1]->OnValueChanged.GetListenerCount(), 0);
}

}  // namespace
}  // namespace ProjectUtils
