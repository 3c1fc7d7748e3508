#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/game/GameState.h"
#include "frame/save/SaveJson.h"
#include "frame/save/SaveProcessor.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

namespace fs = std::filesystem;
using SaveSystem::Json;

// Every member of every record of a rich life, damaged one at a time: missing, null, of the wrong
// type, out of range, and a list's entries duplicated. Each damaged save is loaded by the save
// processor of one running game, which is what a start does with it, so that two thousand damages
// cost seconds, not a game start each. Whatever the damage, the life is not lost (it loads from the
// damaged file or from the older good one, with its character), and no coins, stars or tickets come
// of it.
//
// The suite damages the members of the first entry of each list only, and the entries themselves;
// LIFESIM_FULL_SAVE_SWEEP=1 damages the members of every entry too.

Json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return SaveSystem::ParseText(text.str());
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

constexpr double DepositCoins = 100.0;
constexpr double MailCoins = 50.0;

// A life the game wrote, with something in the records that are empty at its start.
Json RichLife() {
    Json save = ReadJson(fs::path(LIFESIM_SOURCE_DIR) / "src/flow/testdata/saves/JobLife.expected.json");
    auto& business = save["BusinessSystem"]["BusinessDatas"][0];
    business["IsBought"] = true;
    business["UpgradeNumber"] = 3;
    business["HasManager"] = true;
    business["CollectingIncome"] = 40.0;
    save["Bank"]["CountOfDepositsOpenedInAllGames"] = 1;
    save["Bank"]["Deposits"] = Json::array({{{"Conditions", "10%"},
                                             {"StartTimeStamp", 1767225000},
                                             {"Coins", {{"Value", DepositCoins}}},
                                             {"Stars", 0},
                                             {"Tickets", 0}}});
    save["Boosters"] = Json::parse(R"({"UnlimitedBoosters":["Immortal"],"BoostersWasUsed":["Income"],
        "ActiveTimers":{"Income":{"FinishTimeStamp":1767229200,"PendingDuration":60,"IsIncombustible":false}}})");
    save["Investments"]["Investments"] =
        Json::parse(R"([{"Name":"JobInvestment","HasNonConsumableUpgrade":false,"Level":1}])");
    save["CarsCollection"]["Items"] = Json::parse(R"([{"Name":"CarsCollection1","Status":"Bought"}])");
    save["WelfareItems"]["Cooldown"] = Json::parse(R"([{"Name":"Food1","Periods":2}])");
    save["CoreGameTimers"]["Timers"] = Json::parse(R"([{"Name":"Job1.1","PeriodsPassed":1}])");
    save["SupportMail"]["Coins"] = {{"Value", MailCoins}};
    save["SupportMail"]["ReadLettersIDs"] = Json::parse(R"(["letter-1"])");
    save["Invitations"]["InvitedUsersIDs"] = Json::parse(R"(["friend-1"])");
    save["Tutorial"]["PassedStages"] = Json::parse(R"(["Start"])");
    save["Revision"] = 5;
    return save;
}

// One damage of one member: it goes missing, is replaced, or (a list) has its first entry again.
struct Damage {
    std::string Name;
    Json::json_pointer Where;
    enum class Kind { Missing, Replaced, Duplicated } What = Kind::Missing;
    Json Replacement;
    std::size_t Copies = 0;
    // One of the rarer numbers, which the suite tries on every member only in turn.
    bool InTurn = false;

    Json Apply(const Json& good) const {
        Json save = good;
        switch (What) {
            case Kind::Missing: {
                Json& parent = save[Where.parent_pointer()];
                if (parent.is_object()) {
                    parent.erase(Where.back());
                } else {
                    parent.erase(static_cast<std::size_t>(std::stoul(Where.back())));
                }
                break;
            }
            case Kind::Replaced:
                save[Where] = Replacement;
                break;
            case Kind::Duplicated:
                for (std::size_t i = 0; i < Copies; ++i) {
                    save[Where].push_back(good[Where][0]);
                }
                break;
        }
        return save;
    }
};

// What a member may be damaged into, beside going missing; the second list holds the numbers the
// suite tries in turn.
void AddReplacements(const Json& value, std::vector<std::pair<std::string, Json>>& always,
                     std::vector<std::pair<std::string, Json>>& inTurn) {
    always.emplace_back("null", nullptr);
    if (value.is_number() || value.is_boolean()) {
        always.emplace_back("text", "x");
    } else {
        always.emplace_back("number", 7);
    }
    if (value.is_object()) {
        always.emplace_back("list", Json::array({1}));
    } else if (value.is_array()) {
        always.emplace_back("object", Json::object({{"a", 1}}));
    }
    if (value.is_number()) {
        always.emplace_back("-1", -1);
        always.emplace_back("2^32-1", std::numeric_limits<std::uint32_t>::max());
        always.emplace_back("1e308", 1e308);
        inTurn.emplace_back("1.5", 1.5);
        inTurn.emplace_back("true", true);
        inTurn.emplace_back("2^31-1", std::numeric_limits<std::int32_t>::max());
        inTurn.emplace_back("2^31", std::int64_t{1} << 31);
        inTurn.emplace_back("int64 max", std::numeric_limits<std::int64_t>::max());
        inTurn.emplace_back("int64 min", std::numeric_limits<std::int64_t>::min());
        inTurn.emplace_back("uint64 max", std::numeric_limits<std::uint64_t>::max());
        inTurn.emplace_back("-1e308", -1e308);
    }
}

// Every damage of every member below pointer, in a fixed order; the members of a list's later
// entries only with everyEntry.
void Collect(const Json& good, const Json::json_pointer& pointer, bool everyEntry, std::vector<Damage>& out) {
    const Json& value = good[pointer];
    const std::string where = pointer.to_string();
    if (!pointer.empty()) {
        out.push_back({where + " missing", pointer});
        std::vector<std::pair<std::string, Json>> always;
        std::vector<std::pair<std::string, Json>> inTurn;
        AddReplacements(value, always, inTurn);
        for (auto& [name, replacement] : always) {
            out.push_back({where + " " + name, pointer, Damage::Kind::Replaced, std::move(replacement)});
        }
        for (auto& [name, replacement] : inTurn) {
            out.push_back(
                {where + " " + name, pointer, Damage::Kind::Replaced, std::move(replacement), 0, true});
        }
    }
    if (value.is_array() && !value.empty()) {
        for (const std::size_t copies : {1u, 1000u}) {
            out.push_back({where + " first entry " + std::to_string(copies + 1) + " times", pointer,
                           Damage::Kind::Duplicated, nullptr, copies});
        }
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (pointer.empty() && it.key() == "Revision") {
                continue;  // the storage's, not a record
            }
            Collect(good, pointer / it.key(), everyEntry, out);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size() && (everyEntry || i == 0); ++i) {
            Collect(good, pointer / i, everyEntry, out);
        }
    }
}

// The members that are a balance themselves: any amount in their range is a balance the game could
// have stored, so only a value that is no whole number of its own can make currency there.
bool IsBalanceItself(const std::string& name) {
    for (const std::string_view balance : {"/Balance/Value", "/Meta/Stars ", "/Ticket/Value "}) {
        if (name.starts_with(balance)) {
            return !name.ends_with(" true") && !name.ends_with(" 1.5");
        }
    }
    return false;
}

struct Wealth {
    BigNumber Coins;
    std::uint32_t Stars = 0;
    std::uint32_t Tickets = 0;
};

class BadRecordSweepFlowTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    Wealth WealthNow(di::Container& project) {
        return {project.Resolve<GameCore::Balance>()->Value(),
                project.Resolve<MetaIntegration::StarsBalance>()->Value(),
                project.Resolve<Tickets::TicketsBalance>()->Value()};
    }

    std::size_t RemoveKeptAside() {
        std::size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                fs::remove(entry.path());
                ++kept;
            }
        }
        return kept;
    }

    platform::testing::TempFolder folder;
};

TEST_F(BadRecordSweepFlowTest, NoDamagedMemberLosesTheLifeOrMakesCurrency) {
    const Json good = RichLife();
    ASSERT_TRUE(good.is_object());
    const std::string goodText = good.dump();
    WriteText(folder.Path() / "Save", goodText);

    Testing::HeadlessGame game(folder.Path());
    ASSERT_TRUE(game.StartSavedLife()) << game.SceneName();
    auto& project = game.Game->GetContexts().Project();
    auto processor = project.Resolve<SaveSystem::SaveProcessor>();
    auto gameState = project.Resolve<GameState>();
    auto character = project.Resolve<GameView::CharacterState>();
    processor->WaitForWrites();

    // The rich life itself loads whole: every record of it is readable.
    fs::remove(folder.Path() / "Save2");
    RemoveKeptAside();
    WriteText(folder.Path() / "Save", goodText);
    processor->Load();
    ASSERT_EQ(RemoveKeptAside(), 0u) << "the rich life has a record the game cannot read";
    ASSERT_EQ(gameState->Status, GameStatus::Active);
    ASSERT_EQ(character->Name, "Kim");
    // What the life owns: a load may give back the coins a deposit or a letter holds, never more.
    Wealth before = WealthNow(project);
    before.Coins = before.Coins + BigNumber(DepositCoins + MailCoins);

    const char* fullSweep = std::getenv("LIFESIM_FULL_SAVE_SWEEP");
    const bool full = fullSweep != nullptr && std::string_view(fullSweep) == "1";
    std::vector<Damage> damages;
    Collect(good, Json::json_pointer(), full, damages);
    ASSERT_GT(damages.size(), 1000u);

    // The suite's sample: of the rarer numbers one a member, taking turns (each number member has
    // eight of them, so every ninth gives each member the next one), and the layout of both files
    // damaged for every fifth damage.
    std::size_t run = 0;
    std::size_t inTurn = 0;
    std::size_t counted = 0;
    for (const Damage& damage : damages) {
        if (!full && damage.InTurn && inTurn++ % 9 != 0) {
            continue;
        }
        const bool bothLayouts = full || counted++ % 5 == 0;
        Json damaged = damage.Apply(good);
        damaged["Revision"] = 6;
        const std::string damagedText = damaged.dump();
        damaged["Revision"] = 5;
        const std::string olderDamagedText = damaged.dump();
        // Two layouts: the damaged save newest over the good one, and the damaged save in both files.
        for (const bool overGood : {true, false}) {
            if (!overGood && !bothLayouts) {
                continue;
            }
            ++run;
            const std::string layout = overGood ? " (over the good save)" : " (in both files)";
            WriteText(folder.Path() / "Save", overGood ? goodText : olderDamagedText);
            WriteText(folder.Path() / "Save2", damagedText);
            try {
                processor->Load();
            } catch (const std::exception& e) {
                ADD_FAILURE() << damage.Name << layout << ": the load threw " << e.what();
                continue;
            }
            const bool lifeLoaded = gameState->Status == GameStatus::Active && character->Name == "Kim";
            const std::size_t keptAside = RemoveKeptAside();
            if (overGood) {
                EXPECT_TRUE(lifeLoaded) << damage.Name << layout << ": the life is lost";
            } else {
                // With no good file, a save that cannot be read loads as well as it can and a copy of
                // it is kept for the life to be recovered.
                EXPECT_TRUE(lifeLoaded || keptAside > 0) << damage.Name << layout << ": the life is lost";
            }
            if (IsBalanceItself(damage.Name)) {
                continue;
            }
            const Wealth after = WealthNow(project);
            EXPECT_LE(after.Coins, before.Coins)
                << damage.Name << layout << ": coins came of it, " << after.Coins.ToDouble() << " for "
                << before.Coins.ToDouble();
            EXPECT_LE(after.Stars, before.Stars) << damage.Name << layout << ": stars came of it";
            EXPECT_LE(after.Tickets, before.Tickets) << damage.Name << layout << ": tickets came of it";
        }
    }
    RecordProperty("Loads", static_cast<int>(run));
    game.Quit();
}

}  // namespace
}  // namespace ProjectUtils
