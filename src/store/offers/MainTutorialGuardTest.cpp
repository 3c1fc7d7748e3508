/*
 * Checks when the main tutorial's gate is open and what its save record carries between sessions.
 * Each case builds a Gate, which joins a switchable tutorial progress, the guard and its save
 * handler, and then drives them through JSON saves, loads, restarts or the on-load activator. The
 * guard answers from either its latch or the progress, so several tests turn the progress off
 * before asking, to see the latch alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "frame/game/GameState.h"
#include "frame/save/ValueContainers.h"
#include "store/offers/MainTutorialGuard.h"
#include "store/offers/MainTutorialGuardSaveHandler.h"
#include "store/offers/OffersOnLoadActivator.h"

namespace StoreView {
namespace {

using Json = SaveSystem::Json;

class Progress final : public Tutorial::ITutorialProgress {
public:
    // Only the stage that ends the main part counts as passed; a guard asking about another stage
    // would stay closed.
    bool IsPassed(std::string_view stage) const override { return Passed && stage == MainPartEnd; }
    bool Passed = false;
};

struct Gate {
    // The order of these members matters: Guard is built from Stages, and Handler from Guard. The
    // guard holds the progress weakly, so Stages also keeps it alive.
    std::shared_ptr<Progress> Stages = std::make_shared<Progress>();
    std::shared_ptr<MainTutorialGuard> Guard = std::make_shared<MainTutorialGuard>(AsProgress());
    MainTutorialGuardSaveHandler Handler{Guard};

    di::Optional<Tutorial::ITutorialProgress> AsProgress() const {
        return std::shared_ptr<Tutorial::ITutorialProgress>(Stages);
    }
    Json Save() {
        Json saved = Json::object();
        SaveSystem::JsonWriteValueContainer writer(saved);
        Handler.Save(writer);
        return saved;
    }
    void Load(const Json& saved) { Handler.Load(SaveSystem::JsonReadValueContainer(saved)); }
};

TEST(MainTutorialGuardTest, TheLatchOrThePassedTutorialOpensTheGate) {
    Gate gate;
    EXPECT_FALSE(gate.Guard->IsCompleted());
    gate.Stages->Passed = true;
    EXPECT_TRUE(gate.Guard->IsCompleted()) << "the tutorial's own progress";
    // With the progress off again, the next answer can come only from the latch.
    gate.Stages->Passed = false;
    gate.Guard->Reset(true);
    EXPECT_TRUE(gate.Guard->IsCompleted()) << "the latch";
    gate.Guard->Reset(false);
    EXPECT_FALSE(gate.Guard->IsCompleted());
    EXPECT_FALSE(MainTutorialGuard(di::Optional<Tutorial::ITutorialProgress>()).IsCompleted())
        << "without a tutorial only the latch opens it";
}

TEST(MainTutorialGuardTest, TheRecordKeepsWhatTheGateAnsweredWhenSaved) {
    Gate gate;
    EXPECT_EQ(gate.Save(), (Json{{"SpecialOfferState", {{"Active", false}}}}));
    gate.Stages->Passed = true;
    // The latch is still unset here, so the saved true comes from the progress: the record stores
    // the gate's answer and not the latch.
    const Json saved = gate.Save();
    EXPECT_EQ(saved, (Json{{"SpecialOfferState", {{"Active", true}}}}));

    // This gate has a progress of its own that is not passed, so only the loaded record can open
    // it.
    Gate later;
    later.Load(saved);
    EXPECT_TRUE(later.Guard->IsCompleted()) << "a finished tutorial stays finished in the next session";
    // The first load left the latch set, so this also shows that a missing record actively closes
    // it.
    later.Load(Json::object());
    EXPECT_FALSE(later.Guard->IsCompleted()) << "a missing record reads as closed";
}

TEST(MainTutorialGuardTest, ANewLifeOpensTheGateOnlyForALaterLifeWithoutTheTutorial) {
    struct Case {
        std::uint32_t GameNumber;
        bool ShowTutorial;
        bool Open;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{0, true, false}, Case{3, true, false}, Case{3, false, true}}) {
        Gate gate;
        // The latch starts opposite to the expected result, so a Restart that wrote nothing would
        // fail every case.
        gate.Guard->Reset(!c.Open);
        SaveSystem::RestartSettings settings;
        settings.GameNumber = c.GameNumber;
        settings.ShowTutorial = c.ShowTutorial;
        gate.Handler.Restart(settings);
        EXPECT_EQ(gate.Guard->IsCompleted(), c.Open) << c.GameNumber << " " << c.ShowTutorial;
    }
}

TEST(MainTutorialGuardTest, AfterALoadTheGameStateOpensTheGateButNeverClosesIt) {
    struct Case {
        bool ShowTutorial;
        std::uint32_t GamesCount;
        bool TutorialPassed;
        bool Stored;
        bool Open;
    };
    // In order: nothing opens the gate, the passed tutorial does, the stored latch does, a game
    // without the tutorial but with a count of 0 does not, and one with a count of 2 does.
    for (const Case& c : {Case{true, 1, false, false, false}, Case{true, 1, true, false, true},
                          Case{true, 1, false, true, true}, Case{false, 0, false, false, false},
                          Case{false, 2, false, false, true}}) {
        Gate gate;
        auto game = std::make_shared<ProjectUtils::GameState>();
        game->ShowTutorial = c.ShowTutorial;
        game->GamesCount = c.GamesCount;
        gate.Load(Json{{"SpecialOfferState", {{"Active", c.Stored}}}});
        gate.Stages->Passed = c.TutorialPassed;
        OffersSystem::OffersOnLoadActivator(gate.Guard, game, gate.AsProgress()).OnLoaded();
        // Turned off after the activator has run, so the check proves that the result was written
        // to the latch.
        gate.Stages->Passed = false;
        EXPECT_EQ(gate.Guard->IsCompleted(), c.Open)
            << c.ShowTutorial << " " << c.GamesCount << " " << c.TutorialPassed << " " << c.Stored;
    }
}

}  // namespace
}  // namespace StoreView
