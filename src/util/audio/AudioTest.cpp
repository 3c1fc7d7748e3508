/*
 * Exercises the audio code against a fake output whose players record clip, group, loop flag and
 * play count. The plain fixture tests the music and sound controllers alone; one built on it adds
 * the saved switches, another an engine with a canvas and a button for scene components and click
 * feedback. Players are addressed by index in the order they were made, so the order in which
 * controllers get their players decides the indices. The closing tests cover the shared clip
 * library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/audio/testing/FakeAudioOutput.h"
#include "util/audio/ButtonClickSoundBehaviour.h"
#include "util/audio/Music.h"
#include "util/audio/MusicController.h"
#include "util/audio/SaveHandler.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundInitializator.h"
#include "util/audio/SoundInstaller.h"
#include "util/audio/SoundLibrary.h"
#include "util/audio/SoundName.h"
#include "util/audio/SoundState.h"
#include "util/buttons/ButtonAnimation.h"

namespace Quenby::Audio {
namespace {

using platform::testing::FakeAudioOutput;
using platform::testing::FakeAudioPlayer;

class AudioTest : public ::testing::Test {
protected:
    // Console logging is off for the fixture's lifetime and back on in the destructor; the setting
    // is static, so leaving it off would carry over into later tests.
    AudioTest() { engine::Log::SetConsoleEnabled(false); }
    ~AudioTest() override { engine::Log::SetConsoleEnabled(true); }

    FakeAudioPlayer& Player(std::size_t index) { return *m_Output->Players.at(index); }

    std::shared_ptr<FakeAudioOutput> m_Output = std::make_shared<FakeAudioOutput>();
    std::shared_ptr<const platform::AudioClip> m_Theme = platform::MakeTone("Theme", 440, 0.5f);
    std::shared_ptr<const platform::AudioClip> m_Other = platform::MakeTone("Other", 330, 0.5f);
    std::shared_ptr<const platform::AudioClip> m_Click = platform::MakeTone("Click", 880, 0.05f);
    std::shared_ptr<const platform::AudioClip> m_Win = platform::MakeTone("Win", 660, 0.3f);
};

TEST_F(AudioTest, TheSameTrackAskedAgainPlaysOn) {
    MusicController music(m_Output);
    music.PlayMusic(m_Theme, "Music", true);
    ASSERT_EQ(m_Output->Players.size(), 1u);
    EXPECT_TRUE(Player(0).IsPlaying());
    EXPECT_TRUE(Player(0).GetLoop());
    EXPECT_EQ(Player(0).GetMixerGroup(), "Music");
    // The same clip again while it plays: the count stays at 1, whereas the other clip below
    // raises it to 2.
    music.PlayMusic(m_Theme, "Music", true);
    EXPECT_EQ(Player(0).PlayCount, 1) << "not restarted";
    music.PlayMusic(m_Other, "Music", false);
    EXPECT_EQ(Player(0).GetClip(), m_Other);
    EXPECT_EQ(Player(0).PlayCount, 2);
    music.PlayMusic(nullptr, "Music", true);
    EXPECT_EQ(Player(0).GetClip(), m_Other);
}

TEST_F(AudioTest, SwitchedOffMusicKeepsItsTrackAndStartsItAgain) {
    MusicController music(m_Output);
    music.EnableMusic(false);
    music.PlayMusic(m_Theme, "Music", true);
    EXPECT_FALSE(Player(0).IsPlaying()) << "loaded, silent";
    music.EnableMusic(true);
    EXPECT_TRUE(Player(0).IsPlaying());
    music.EnableMusic(false);
    EXPECT_FALSE(Player(0).IsPlaying());
    EXPECT_EQ(Player(0).GetClip(), m_Theme);
    music.EnableMusic(true);
    // The count of 2 comes from the two switch-ons, since the request made while off did not start
    // the player.
    EXPECT_EQ(Player(0).PlayCount, 2);

    // Stopping clears the clip, which is what separates it from switching off: toggling afterwards
    // finds nothing to start.
    music.StopMusic();
    EXPECT_FALSE(Player(0).IsPlaying());
    EXPECT_EQ(Player(0).GetClip(), nullptr);
    music.EnableMusic(false);
    music.EnableMusic(true);
    EXPECT_FALSE(Player(0).IsPlaying()) << "nothing until a scene asks for music";
}

TEST_F(AudioTest, ClicksHaveTheirOwnPlayerAndSwitchedOffSoundsAreSilent) {
    SoundController sound(m_Output);
    sound.PlaySound(SoundName::Click);  // before any scene's list: nothing, no crash
    // One list makes two players: index 0 plays the other sounds and index 1 the clicks. CasinoWin
    // appears twice to pin down how duplicates are handled.
    sound.Init({{SoundName::Click, m_Click}, {SoundName::CasinoWin, m_Win}, {SoundName::CasinoWin, m_Theme}},
               "Effects");
    ASSERT_EQ(m_Output->Players.size(), 2u);
    EXPECT_EQ(Player(0).GetMixerGroup(), "Effects");
    EXPECT_EQ(Player(1).GetMixerGroup(), "Effects");
    sound.PlaySound(SoundName::CasinoWin);
    sound.PlaySound(SoundName::Click);
    EXPECT_TRUE(Player(0).IsPlaying());
    EXPECT_EQ(Player(0).GetClip(), m_Win) << "the first entry of the name";
    EXPECT_TRUE(Player(1).IsPlaying()) << "a click over a casino sound: both heard";
    EXPECT_EQ(Player(1).GetClip(), m_Click);

    sound.PlaySound(SoundName::Alert);  // no entry
    EXPECT_EQ(Player(0).GetClip(), m_Win);

    // The switch is checked when a sound is asked for, so the click count stays at 1 until sounds
    // are back on.
    sound.EnableSound(false);
    EXPECT_TRUE(Player(0).IsPlaying()) << "what plays is not cut";
    sound.PlaySound(SoundName::Click);
    EXPECT_EQ(Player(1).PlayCount, 1);
    sound.EnableSound(true);
    sound.PlaySound(SoundName::Click);
    EXPECT_EQ(Player(1).PlayCount, 2);
}

TEST_F(AudioTest, ALaterScenesListTakesOver) {
    SoundController sound(m_Output);
    sound.Init({{SoundName::Click, m_Click}}, "A");
    sound.Init({{SoundName::Click, m_Win}}, "B");
    sound.PlaySound(SoundName::Click);
    // Two players per Init: 0 and 1 belong to list A, 2 and 3 to list B. Clicks use the second of
    // a pair, so player 3 must sound and player 1 must stay at 0 plays.
    ASSERT_EQ(m_Output->Players.size(), 4u);
    EXPECT_EQ(Player(3).GetClip(), m_Win);
    EXPECT_EQ(Player(3).GetMixerGroup(), "B");
    EXPECT_EQ(Player(1).PlayCount, 0);
}

// Adds one shared state, both controllers and the save handler that links them. Members are built
// in declaration order, so the handler must stay last, while m_Output comes from the base and
// already exists.
class SoundSettingsTest : public AudioTest {
protected:
    std::shared_ptr<SoundState> m_State = std::make_shared<SoundState>();
    std::shared_ptr<MusicController> m_Music = std::make_shared<MusicController>(m_Output);
    std::shared_ptr<SoundController> m_Sound = std::make_shared<SoundController>(m_Output);
    SaveHandler m_Handler{m_State, m_Music, m_Sound};
};

TEST_F(SoundSettingsTest, TheSwitchesRoundTripAndReachTheControllers) {
    m_State->MusicEnabled = false;
    SaveSystem::Json save = SaveSystem::testing::SaveOf(m_Handler);
    EXPECT_EQ(save, nlohmann::json::parse(R"({"SoundSettings":{"MusicEnabled":false,"SoundEnabled":true}})"));

    // Replaces the state before loading, so the switches are read from the record and not left
    // over from the save step.
    m_State->Assign(SoundState{});
    m_Music->PlayMusic(m_Theme, "Music", true);
    SaveSystem::testing::LoadInto(m_Handler, save);
    EXPECT_FALSE(m_State->MusicEnabled);
    EXPECT_TRUE(m_State->SoundEnabled);
    EXPECT_FALSE(m_Music->IsEnabled());
    EXPECT_FALSE(Player(0).IsPlaying());
    EXPECT_TRUE(m_Sound->IsEnabled());
}

TEST_F(SoundSettingsTest, AMissingOrDamagedRecordKeepsBothOnAndANewLifeKeepsThem) {
    // Four inputs: no record, a null record, a member of the wrong type and an empty record. Both
    // switches are set to true before each load, so a pass shows that the input turned neither
    // off.
    for (const char* text : {R"({})", R"({"SoundSettings":null})",
                             R"({"SoundSettings":{"SoundEnabled":"yes"}})", R"({"SoundSettings":{}})"}) {
        m_State->Assign({true, true});
        SaveSystem::testing::LoadInto(m_Handler, nlohmann::json::parse(text));
        EXPECT_TRUE(m_State->MusicEnabled) << text;
        EXPECT_TRUE(m_State->SoundEnabled) << text;
    }
    SaveSystem::testing::LoadInto(m_Handler,
                                  nlohmann::json::parse(R"({"SoundSettings":{"SoundEnabled":false}})"));
    EXPECT_FALSE(m_Sound->IsEnabled());
    EXPECT_TRUE(m_Music->IsEnabled()) << "a missing member keeps its default";
    // Restart must not reset the switches: sound was loaded as off and has to stay off.
    m_Handler.Restart({});
    EXPECT_FALSE(m_State->SoundEnabled);
}

TEST_F(AudioTest, TheInstallerSharesOneStateAndPairOfControllersWithTheSaveHandler) {
    di::Container container;
    container.Bind<platform::IAudioOutput>().FromInstance(m_Output);
    SoundInstaller().InstallBindings(container);
    auto handlers = container.ResolveAll<SaveSystem::ISaveHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    // Loads through the one resolved handler, then reads separately resolved objects: they show
    // the loaded values only if the handler holds the same instances, as fresh controllers would
    // still be switched on.
    SaveSystem::testing::LoadInto(
        *handlers[0],
        nlohmann::json::parse(R"({"SoundSettings":{"MusicEnabled":false,"SoundEnabled":false}})"));
    EXPECT_FALSE(container.Resolve<MusicController>()->IsEnabled());
    EXPECT_FALSE(container.Resolve<SoundController>()->IsEnabled());
    EXPECT_FALSE(container.Resolve<SoundState>()->MusicEnabled);
    EXPECT_EQ(container.Resolve<SoundController>(), container.Resolve<SoundController>());
}

// Scene components and button feedback through the object tree.
class AudioComponentsTest : public AudioTest {
protected:
    // Builds a canvas whose anchors of 0 to 1 and zero size delta stretch it over the full area.
    // The sound controller's Init then makes players 0 and 1, with clicks on 1.
    AudioComponentsTest() {
        m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        m_Root->GetRectTransform().SetAnchorMin({0, 0});
        m_Root->GetRectTransform().SetAnchorMax({1, 1});
        m_Root->GetRectTransform().SetSizeDelta({0, 0});
        m_Sound->Init({{SoundName::Click, m_Click}}, "Effects");
    }

    // Returns the button object inactive, so a test can add and initialise further components
    // before activating it. Corner anchors and pivot with a 100 by 100 size put it where the tap
    // at 50, 50 lands.
    engine::GameObject* AddButtonObject() {
        engine::GameObject* o = m_Root->CreateChild("Button");
        o->SetActive(false);
        engine::RectTransform& rt = o->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({100, 100});
        o->AddComponent<engine::widgets::Image>();
        m_Button = o->AddComponent<engine::widgets::Button>();
        return o;
    }

    void Frame(float seconds = 1.0f / 60.0f) { m_Engine.Tick(seconds); }
    // Press and release are queued at the same point and both handled in the one frame that
    // follows, so the click is complete on return.
    void Tap() {
        m_Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, 50, 50, 0});
        m_Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, 50, 50, 0});
        Frame();
    }
    int Clicks() { return Player(1).PlayCount; }

    engine::Engine m_Engine;
    // Built from the engine, so it must stay declared after it.
    engine::widgets::EventSystem m_Events{m_Engine};
    std::shared_ptr<SoundController> m_Sound = std::make_shared<SoundController>(m_Output);
    engine::GameObject* m_Root = nullptr;
    engine::widgets::Button* m_Button = nullptr;
};

TEST_F(AudioComponentsTest, SceneComponentsFeedTheControllers) {
    auto music = std::make_shared<MusicController>(m_Output);
    engine::GameObject* scene = m_Root->CreateChild("Audio");
    scene->SetActive(false);
    auto* track = scene->AddComponent<Music>();
    track->Init(music);
    track->m_MusicList = m_Theme;
    track->m_AudioMixerGroup = "Music";
    auto* sounds = scene->AddComponent<SoundInitializator>();
    sounds->Init(m_Sound);
    sounds->m_Sounds = {{SoundName::CasinoBet, m_Win}};
    sounds->m_AudioMixerGroup = "Casino";
    scene->SetActive(true);
    Frame();
    // The fixture's Init already made players 0 and 1, so music gets 2 and the new sound list
    // starts at 3.
    FakeAudioPlayer& musicPlayer = Player(2);
    EXPECT_EQ(musicPlayer.GetClip(), m_Theme);
    EXPECT_TRUE(musicPlayer.IsPlaying());
    EXPECT_TRUE(musicPlayer.GetLoop());
    m_Sound->PlaySound(SoundName::CasinoBet);
    EXPECT_EQ(Player(3).GetClip(), m_Win);
    EXPECT_EQ(Player(3).GetMixerGroup(), "Casino");
    track->StopMusic();
    EXPECT_EQ(musicPlayer.GetClip(), nullptr);
}

// Walks the conditions in turn: no target, then a pressable one, then the same one made not
// interactable, so the count goes 0, 1, 1.
TEST_F(AudioComponentsTest, TheClickSoundNeedsAPressableTarget) {
    engine::GameObject* o = AddButtonObject();
    auto* click = o->AddComponent<SoundUtils::ButtonClickSoundBehaviour>();
    click->Init(m_Sound);
    o->SetActive(true);
    Tap();
    EXPECT_EQ(Clicks(), 0) << "without a target";
    click->m_Target = m_Button;
    Tap();
    EXPECT_EQ(Clicks(), 1);
    m_Button->SetInteractable(false);
    Tap();
    EXPECT_EQ(Clicks(), 1);
}

// Adds a button with its flash set up: down to half grey in 0.1 seconds, then up to white in 0.2,
// with the values set before the object is activated.
class ButtonAnimationTest : public AudioComponentsTest {
protected:
    ButtonAnimationTest() {
        engine::GameObject* o = AddButtonObject();
        m_Animation = o->AddComponent<TweenAnimationsSystem::ButtonAnimation>();
        m_Animation->Init(m_Sound);
        m_Animation->m_EndColor = {0.5f, 0.5f, 0.5f, 1.0f};
        m_Animation->m_EndColor2 = {1.0f, 1.0f, 1.0f, 1.0f};
        m_Animation->m_Duration = 0.1f;
        m_Animation->m_Duration2 = 0.2f;
        o->SetActive(true);
        m_Image = o->GetComponent<engine::widgets::Image>();
    }

    TweenAnimationsSystem::ButtonAnimation* m_Animation = nullptr;
    engine::widgets::Image* m_Image = nullptr;
};

TEST_F(ButtonAnimationTest, AClickSoundsAndFlashesThroughBothColours) {
    EXPECT_EQ(m_Image->GetColour(), (engine::Rgba{255, 255, 255, 255}));
    Tap();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(m_Animation->IsAnimating());
    int darkest = 255;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.05 seconds make 0.5, longer than the 0.1 + 0.2 flash, so it is over after
        // the loop, and the lowest red seen on the way is kept.
        Frame(0.05f);
        darkest = std::min<int>(darkest, m_Image->GetColour().R);
    }
    // Half of 255 is 127.5, which rounds to the lower bound of 128; the bound of 160 allows for
    // samples that miss the exact turning point.
    EXPECT_GE(darkest, 128) << "never past the first colour";
    EXPECT_LT(darkest, 160) << "close to it between frames";
    EXPECT_FALSE(m_Animation->IsAnimating());
    EXPECT_EQ(m_Image->GetColour(), (engine::Rgba{255, 255, 255, 255}));
}

TEST_F(ButtonAnimationTest, ASecondClickRestartsFromTheCurrentColour) {
    Tap();
    // Runs about 0.1 seconds to the dark point and 0.05 of the 0.2 on the way back, so the second
    // tap comes while the colour is between grey and white.
    Frame(0.1f);
    Frame(0.05f);
    engine::Rgba midway = m_Image->GetColour();
    ASSERT_GT(midway.R, 128);
    Tap();
    EXPECT_EQ(Clicks(), 2);
    EXPECT_LE(m_Image->GetColour().R, midway.R) << "darkens again from where it was, no jump to white";
    EXPECT_TRUE(m_Animation->IsAnimating());
}

TEST_F(ButtonAnimationTest, ReenablingShowsTheRestingColourAtOnce) {
    Tap();
    Frame(0.1f);
    // Disabled near the dark point, so the white read after enabling cannot be where the flash had
    // got to.
    m_Animation->SetEnabled(false);
    EXPECT_FALSE(m_Animation->IsAnimating());
    m_Animation->SetEnabled(true);
    EXPECT_EQ(m_Image->GetColour(), (engine::Rgba{255, 255, 255, 255}));
}

TEST_F(ButtonAnimationTest, EqualColoursPlayOnlyTheSound) {
    // With both colours the same there is nothing to fade between, so no animation may run while
    // the click still sounds.
    m_Animation->m_EndColor = m_Animation->m_EndColor2;
    Tap();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(m_Animation->IsAnimating());
}

// A new button's flash, as it comes: grey (164 of 255) at its darkest, white at rest.
TEST_F(AudioComponentsTest, TheDefaultFlashDarkensToGreyAndRestsOnWhite) {
    engine::GameObject* o = AddButtonObject();
    auto* animation = o->AddComponent<TweenAnimationsSystem::ButtonAnimation>();
    animation->Init(m_Sound);
    o->SetActive(true);
    auto* image = o->GetComponent<engine::widgets::Image>();
    EXPECT_EQ(image->GetColour(), (engine::Rgba{255, 255, 255, 255}));
    Tap();
    ASSERT_TRUE(animation->IsAnimating());
    int darkest = 255;
    // Half a second in steps of 0.025; the flash must be over by then, and the lowest sample may
    // miss 164 by up to 12.
    for (int i = 0; i < 20; ++i) {
        Frame(0.025f);
        darkest = std::min<int>(darkest, image->GetColour().R);
    }
    EXPECT_NEAR(darkest, 164, 12);
    EXPECT_FALSE(animation->IsAnimating());
    EXPECT_EQ(image->GetColour(), (engine::Rgba{255, 255, 255, 255}));
}

// Start-up asks for the clips early on a thread of their own; whoever asks first, and from
// whichever thread, every caller gets the one set.
TEST(SoundLibraryTest, PreparedOnceWhoeverAsksFirst) {
    SoundLibrary::Prepare();
    SoundLibrary::Prepare();
    const std::vector<Sound>* seen = nullptr;
    std::thread other([&seen] { seen = &SoundLibrary::Sounds(); });
    const std::vector<Sound>& here = SoundLibrary::Sounds();
    // The other thread writes seen, so the join must come before it is read; without it the two
    // accesses would race.
    other.join();
    EXPECT_EQ(seen, &here);
    EXPECT_FALSE(here.empty());
}

// The game's clips: one for every sound name, each its own, short and within full scale.
TEST(SoundLibraryTest, EverySoundHasAShortClipOfItsOwn) {
    const std::vector<Sound>& sounds = SoundLibrary::Sounds();
    EXPECT_EQ(&sounds, &SoundLibrary::Sounds()) << "made once";
    // Walks the enum by number from Alert to CasinoWin, which relies on the values being
    // consecutive and on those two being the ends.
    for (int value = static_cast<int>(SoundName::Alert); value <= static_cast<int>(SoundName::CasinoWin);
         ++value) {
        const auto name = static_cast<SoundName>(value);
        const auto count = std::count_if(sounds.begin(), sounds.end(),
                                         [name](const Sound& sound) { return sound.SoundName == name; });
        EXPECT_EQ(count, 1) << value;
    }
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto& clip = sounds[i].AudioClip;
        // Asserts rather than expects, since the lines below dereference the clip and the
        // iterators into its samples.
        ASSERT_NE(clip, nullptr) << i;
        ASSERT_FALSE(clip->Samples.empty()) << clip->Name;
        EXPECT_LT(static_cast<float>(clip->Samples.size()) / static_cast<float>(clip->SampleRate), 0.6f)
            << clip->Name;
        const auto [low, high] = std::minmax_element(clip->Samples.begin(), clip->Samples.end());
        EXPECT_GE(*low, -1.0f) << clip->Name;
        EXPECT_LE(*high, 1.0f) << clip->Name;
        EXPECT_GT(*high, 0.05f) << clip->Name << " is heard";
        // Compares with the earlier clips only, so each pair is checked once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(clip->Samples, sounds[j].AudioClip->Samples)
                << clip->Name << " and " << sounds[j].AudioClip->Name;
        }
    }
}

TEST_F(AudioComponentsTest, TheSceneHandsTheGamesClipsToTheController) {
    engine::GameObject* scene = m_Root->CreateChild("Audio");
    SoundLibrary::AddTo(*scene)->Init(m_Sound);
    Frame();
    m_Sound->PlaySound(SoundName::CasinoLose);
    // The newest list's pair sits at the end, so its effects player is second from last: with 4
    // players, index 2.
    FakeAudioPlayer& effects = *m_Output->Players.at(m_Output->Players.size() - 2);
    ASSERT_NE(effects.GetClip(), nullptr);
    EXPECT_EQ(effects.GetClip()->Name, "CasinoLose");
    EXPECT_EQ(effects.GetMixerGroup(), SoundLibrary::EffectsGroup);
    EXPECT_TRUE(effects.IsPlaying());
}

}  // namespace
}  // namespace Quenby::Audio
