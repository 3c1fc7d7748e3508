/*
 * Runs the switchers' template in a real engine with real sound state and controllers, a fake
 * audio output and fake hints settings. Build() creates the tree through the container's factory
 * so that its behaviours are injected, and Tap() sends pointer events to the middle of a track.
 * The tests then read the fill's width for what the player sees and the resolved objects for what
 * was set. Slides take simulated time, so a settled width needs further ticks after a tap.
 */
#include "ui/settings/SettingsSwitchersTemplates.h"

#include <gtest/gtest.h>

#include <memory>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Selectable.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/save/ValueContainers.h"
#include "platform/audio/testing/FakeAudioOutput.h"
#include "shell/tutorial/IHintsSettings.h"
#include "ui/settings/SwitcherAnimation.h"
#include "util/audio/MusicController.h"
#include "util/audio/SaveHandler.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace GameView {
namespace {

// Follows the same hard-mode rule as the real settings but notifies nobody. The fields are public
// so that a test can set them before Build() and read them after a tap.
class FakeHints final : public IHintsSettings {
public:
    bool HardMode = false;
    bool Markers = true;
    bool WillShowMarkers() const override { return !HardMode && Markers; }
    bool IsHintsAvailable() const override { return !HardMode; }
    void EnableMarkers(bool enabled) override { Markers = enabled; }
};

class SettingsSwitchersTest : public ::testing::Test {
protected:
    SettingsSwitchersTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
        // The container binds itself as a member of the fixture, so the shared pointer gets a
        // deleter that does nothing; a normal one would delete the member.
        m_Container.Bind<di::Container>().FromInstance(
            std::shared_ptr<di::Container>(&m_Container, [](auto*) {}));
        m_Container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
        m_Container.Bind<platform::IAudioOutput>().FromInstance(
            std::make_shared<platform::testing::FakeAudioOutput>());
        // Single instances, so the state and controllers a test resolves are the ones the sound
        // behaviour changes.
        m_Container.Bind<Quenby::Audio::SoundState>().AsSingle();
        m_Container.Bind<Quenby::Audio::SoundController>().AsSingle();
        m_Container.Bind<Quenby::Audio::MusicController>().AsSingle();
        m_Container.Bind<IHintsSettings>().FromInstance(m_Hints);
        SettingsSwitchersTemplates::Register(m_Engine->GetTemplates());
    }
    ~SettingsSwitchersTest() override { engine::Log::SetConsoleEnabled(true); }

    void Build() {
        m_Root =
            m_Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(SettingsSwitchersTemplates::Path);
        // A frame of zero length lets the new objects run while no time passes for a slide.
        Tick(0.0f);
    }
    void Tick(float dt = 1.0f / 60.0f) { m_Engine->Tick(dt); }
    void Tap(std::string_view path) {
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre: X values of 204 and
        // 300 give 252.
        auto corners = m_Root->Find(path)->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        m_Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        m_Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        // This frame also moves a slide started by the tap on by 1/60 s, which the tests that
        // count frames must include.
        Tick();
    }
    // Takes a row's name, such as "Sound", and measures "Sound/Switch/Fill" as laid out at that
    // moment, also in the middle of a slide.
    float FillWidth(std::string_view row) const {
        return m_Root->Find(std::string(row) + "/Switch/Fill")->GetRectTransform().GetRect().Width;
    }
    SwitcherAnimation* Switcher(std::string_view row) const {
        return m_Root->Find(std::string(row) + "/Switch")->GetComponent<SwitcherAnimation>();
    }

    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    // Built from *m_Engine, so it must stay declared after it.
    engine::widgets::EventSystem m_Events{*m_Engine, nullptr};
    di::Container m_Container;
    std::shared_ptr<FakeHints> m_Hints = std::make_shared<FakeHints>();
    // Null until Build(); Tap(), FillWidth() and Switcher() need it set.
    engine::GameObject* m_Root = nullptr;
};

// A switched-on fill covers the whole track, 96 units; a switched-off one shrinks to 40.
constexpr float On = SettingsSwitchersTemplates::TrackWidth;
constexpr float Off = SettingsSwitchersTemplates::MinimizedWidth;

TEST_F(SettingsSwitchersTest, SoundAndMusicSwitchesFlipThePlayersAndTheSavedSettings) {
    Build();
    EXPECT_FLOAT_EQ(FillWidth("Sound"), On);
    EXPECT_FLOAT_EQ(FillWidth("Music"), On);
    Tap("Sound/Switch");
    Tap("Music/Switch");
    auto state = m_Container.Resolve<Quenby::Audio::SoundState>();
    EXPECT_FALSE(state->SoundEnabled);
    EXPECT_FALSE(state->MusicEnabled);
    EXPECT_FALSE(m_Container.Resolve<Quenby::Audio::SoundController>()->IsEnabled());
    EXPECT_FALSE(m_Container.Resolve<Quenby::Audio::MusicController>()->IsEnabled());
    // 30 frames are 0.5 s, well past the 0.2 s slide, so the widths have reached their ends.
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(FillWidth("Sound"), Off);
    EXPECT_FLOAT_EQ(FillWidth("Music"), Off);

    // What the save keeps, and what a restart brings back.
    Quenby::Audio::SaveHandler saved(state, m_Container.Resolve<Quenby::Audio::MusicController>(),
                                     m_Container.Resolve<Quenby::Audio::SoundController>());
    SaveSystem::JsonWriteValueContainer out;
    saved.Save(out);
    EXPECT_EQ(out.GetRoot()["SoundSettings"]["MusicEnabled"], false);
    EXPECT_EQ(out.GetRoot()["SoundSettings"]["SoundEnabled"], false);

    auto output = std::make_shared<platform::testing::FakeAudioOutput>();
    auto music = std::make_shared<Quenby::Audio::MusicController>(output);
    auto sound = std::make_shared<Quenby::Audio::SoundController>(output);
    // A new state, new controllers and a new output: the JSON is all that links them to the first
    // half of the test.
    Quenby::Audio::SaveHandler loaded(std::make_shared<Quenby::Audio::SoundState>(), music, sound);
    loaded.Load(SaveSystem::JsonReadValueContainer(out.GetRoot()));
    EXPECT_FALSE(music->IsEnabled()) << "the music starts disabled after a restart";
    EXPECT_FALSE(sound->IsEnabled());
}

TEST_F(SettingsSwitchersTest, TwoFastTapsKillTheFirstSlideAndTheShownStateMatchesTheFlag) {
    Build();
    Tap("Sound/Switch");
    // With the frame inside Tap() this makes 6 frames, 0.1 s of a 0.2 s slide. The fill is then on
    // its way, and the checks ask just for a width strictly between 40 and 96, so they do not
    // depend on the easing.
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    const float halfway = FillWidth("Sound");
    EXPECT_LT(halfway, On);
    EXPECT_GT(halfway, Off);
    Tap("Sound/Switch");
    // Jumped to where the first slide was heading, and one frame on its way back.
    EXPECT_LT(FillWidth("Sound"), halfway);
    // Equality is allowed, as the first frame of the way back may not have widened the fill yet.
    EXPECT_GE(FillWidth("Sound"), Off);
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(FillWidth("Sound"), On);
    EXPECT_TRUE(Switcher("Sound")->IsOn());
    EXPECT_TRUE(m_Container.Resolve<Quenby::Audio::SoundState>()->SoundEnabled);
}

TEST_F(SettingsSwitchersTest, TheMarkersSwitchIsOffAndLockedInAHardModeLife) {
    // Set before Build(), because the behaviour reads the settings when it is enabled or started
    // and the fake sends no update later.
    m_Hints->HardMode = true;
    Build();
    // Markers is still true in the fake; the switch shows off because it follows
    // WillShowMarkers(), which hard mode turns false.
    EXPECT_FLOAT_EQ(FillWidth("Markers"), Off);
    EXPECT_FALSE(
        m_Root->Find("Markers/Switch")->GetComponent<engine::widgets::Selectable>()->IsInteractable());
}

TEST_F(SettingsSwitchersTest, TheMarkersSwitchTurnsTheMarkersOffAndOn) {
    Build();
    EXPECT_FLOAT_EQ(FillWidth("Markers"), On);
    Tap("Markers/Switch");
    EXPECT_FALSE(m_Hints->Markers);
    EXPECT_FALSE(Switcher("Markers")->IsOn());
    // Comes while the first slide is still running. The flag flips back all the same, since
    // SwitchHints() takes the opposite of the settings' value and not of the fill's width.
    Tap("Markers/Switch");
    EXPECT_TRUE(m_Hints->Markers);
}

TEST_F(SettingsSwitchersTest, ASwitchWithoutASlideJumps) {
    Build();
    SwitcherAnimation* sound = Switcher("Sound");
    // Changed on the built switcher, so Switch() and Set() must read the duration when called. No
    // tick follows either call: the width has to be final as soon as it returns.
    sound->m_AnimationDuration = 0.0f;
    sound->Switch();
    EXPECT_FLOAT_EQ(FillWidth("Sound"), Off);
    sound->Set(true);
    EXPECT_FLOAT_EQ(FillWidth("Sound"), On);
}

}  // namespace
}  // namespace GameView
