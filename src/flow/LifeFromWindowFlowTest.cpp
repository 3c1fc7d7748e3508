#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/loop/Calendar.h"
#include "core/money/Balance.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/Library.h"
#include "core/requirements/kinds/InventoryRequirement.h"
#include "core/requirements/kinds/ItemRequirement.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeTime.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/MonthlyGain.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "platform/testing/TempFolder.h"
#include "ui/topbar/AnimatedBalanceLabelComponent.h"

namespace ProjectUtils {
namespace {

using ItemsDefinition::ItemsCategory;
using ItemsView::InventoryItem;
using Testing::HeadlessGame;
using Testing::MonthlyGain;
using Testing::PlayerDriver;
using Testing::SteppedServerTime;

engine::GameObject* FindNamed(engine::GameObject& root, std::string_view name) {
    if (root.GetName() == name) {
        return &root;
    }
    for (int i = 0; i < root.GetChildCount(); ++i) {
        if (engine::GameObject* found = FindNamed(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The bottom button that opens the list of a category: the buttons are named after them.
std::string ButtonOf(std::string_view category) {
    return std::string(category);
}

// How a careful player answers: declines an item that would run the coins low, reads every
// warning and closes it, and leaves an item's panel without taking anything.
std::string CarefulAnswer(const std::string& panel) {
    if (panel == "ConfirmItemDialogPanel") {
        return "Decline";
    }
    if (panel == "WelfareAlertDialogPanel") {
        return "Close";
    }
    if (panel == "DialogPanel" || panel == "PremiumDialogPanel") {
        return "Close";
    }
    // An offer: not now.
    if (panel == "NewOfferDialog" || panel == "SpecialOfferDialog" || panel == "DoubleOfferDialog") {
        return "Close";
    }
    if (panel == "StandardConfirmDialogPanel") {
        return "Decline";
    }
    // The notification permission, asked once the player is married: not now.
    if (panel == "NotificationsDialogPanel" || panel == "BankNotificationsDialogPanel") {
        return "Decline";
    }
    // The rating prompt of the job "AdditionalJob1.3": not now.
    if (panel == "RateUsController") {
        return "RateUs1/Later";
    }
    return "Done";
}

// The whole game played through the window only: every item is taken by a tap on its cell,
// every dialog answered by a tap on its button. The core is only read.
class LifeFromWindowFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        di::Container& root = Game->Game->GetContexts().Root();
        // Item cooldowns run on the server clock, which the online services would give.
        root.Bind<IServerTime>().FromInstance(ServerTime);
        // The welfare services that keep a character well do not exist yet; a fixed monthly gain
        // stands for them, as in the core's whole-life test.
        for (auto type : {GameCore::WelfareType::Health, GameCore::WelfareType::Happiness}) {
            root.Bind<GameCore::IWelfareDynamic>().FromInstance(std::make_shared<MonthlyGain>(type, Gain));
        }
        Game->Game->Start();
        Player = std::make_unique<PlayerDriver>(*Game);
        ASSERT_TRUE(Player->StartNewLife("Kim"));
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Inventory = Player->Resolve<GameCore::Inventory>();
        Balance = Player->Resolve<GameCore::Balance>();
        State = Player->Resolve<GameState>();
        Calendar = Player->Resolve<GameCore::Calendar>();
    }
    void TearDown() override {
        Player.reset();
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // The coins the top bar shows and what it should show. The count runs towards a new value
    // for a while once the main view is back, so this waits (at most five seconds) for the two
    // to agree.
    std::pair<std::string, std::string> CoinsShown() {
        engine::GameObject* topBar = Game->Find("Canvas/MainView/TopBar");
        engine::GameObject* coins = topBar ? FindNamed(*topBar, "Coins") : nullptr;
        if (coins == nullptr) {
            return {"<no coins>", ""};
        }
        auto* label = coins->GetComponent<GameTopBar::AnimatedBalanceLabelComponent>();
        for (int frame = 0;
             frame < 300 && label->m_label->GetText() != label->FormatBalance(Balance->Value()); ++frame) {
            Game->Tick();
        }
        return {label->m_label->GetText(), label->FormatBalance(Balance->Value())};
    }

    // Opens the list holding the item: a job's level, a partner's section, an inventory section.
    bool OpenListOf(const std::string& name) {
        const std::string category = Category(name);
        if (category.empty()) {
            return false;
        }
        if (category == ItemsCategory::Job) {
            if (!Player->OpenLayer("Job")) {
                return false;
            }
            if (Player->IndexOf(name) >= 0) {
                return true;
            }
            for (int section = 1; section <= 7; ++section) {
                if (Player->TapTab("Section" + std::to_string(section)) && Player->IndexOf(name) >= 0) {
                    return true;
                }
            }
            return false;
        }
        if (!Player->OpenLayer(ButtonOf(category))) {
            return false;
        }
        return Player->IndexOf(name) >= 0 || (Player->TapTab("Section1") && Player->IndexOf(name) >= 0) ||
               (Player->TapTab("Section2") && Player->IndexOf(name) >= 0);
    }

    std::string Category(const std::string& name) {
        auto items = Player->Resolve<ItemsRequirements::IItemsLibrary>();
        const auto item = items->GetItem(name);
        return item ? item->Category : std::string();
    }

    // A tap on the item's take button, and the answers to what opens. The item's state before.
    std::optional<InventoryItem::State> TapToTake(const std::string& name) {
        if (!OpenListOf(name)) {
            Log.push_back("no list shows " + name);
            return std::nullopt;
        }
        const auto state = Player->StateOf(name);
        if (state == InventoryItem::State::Available) {
            if (!Player->TapTake(name)) {
                Log.push_back("no take button on " + name);
            }
            for (const std::string& panel : Player->AnswerDialogs(&CarefulAnswer)) {
                Answered[panel]++;
            }
        }
        return state;
    }

    // What the next job still lacks that a tap could give: an item of a category at a level, or
    // a named item, followed down through what that item lacks itself.
    std::vector<std::string> Missing(const std::string& name, int depth = 0) {
        std::vector<std::string> missing;
        if (depth > 3) {
            return missing;
        }
        auto library = Player->Resolve<ItemsRequirements::Library>();
        for (const auto& requirement : library->GetRequirements(name)) {
            if (requirement->IsFullFilled()) {
                continue;
            }
            std::string item;
            if (const auto* level =
                    dynamic_cast<const ItemsRequirements::InventoryRequirement*>(requirement.get())) {
                item = ItemsDefinition::ItemsNames::GetName(level->Category(),
                                                            static_cast<int>(level->Level()) - 1);
            } else if (const auto* held =
                           dynamic_cast<const ItemsRequirements::ItemRequirement*>(requirement.get())) {
                item = held->Item();
            }
            if (item.empty() || Inventory->HasItem(item) || Category(item).empty()) {
                continue;
            }
            for (const std::string& deeper : Missing(item, depth + 1)) {
                missing.push_back(deeper);
            }
            missing.push_back(item);
        }
        return missing;
    }

    // One turn of the player: the next job when it can be taken, else one thing it still lacks.
    void PlayerTurn() {
        auto jobs = Player->Resolve<GameCore::NextJobDetector>();
        const std::string next = jobs->GetNextJobName();
        if (next.empty()) {
            return;
        }
        std::vector<std::string> candidates{next};
        for (const std::string& item : Missing(next)) {
            if (std::find(candidates.begin(), candidates.end(), item) == candidates.end()) {
                candidates.push_back(item);
            }
        }
        auto library = Player->Resolve<ItemsRequirements::Library>();
        for (const std::string& name : candidates) {
            // Only the list of something the core would take now is opened: looking through every
            // list each month would spend the run on the layers' animations.
            if (!library->GetAggregateRequirement(name)->IsFullFilled()) {
                continue;
            }
            const auto state = TapToTake(name);
            // The cell offers what the core would take.
            EXPECT_EQ(state, InventoryItem::State::Available) << name;
            if (name == next && Inventory->HasItem(next)) {
                JobsTaken.push_back(next);
                // The held job's cell says so: the way to quit it instead of the take button.
                EXPECT_NE(Player->Control(next, "Actions/QuitButton"), nullptr) << next;
                EXPECT_EQ(Player->Control(next, "Actions/TakeButton"), nullptr) << next;
            } else if (name == next) {
                Log.push_back("tapped " + next + " but it was not taken");
            } else if (Inventory->HasItem(name)) {
                ItemsTaken.push_back(name);
            }
            Player->CloseLayer();
            return;
        }
    }

    // Game days in frames of one day each; the server clock moves with them, and what the day
    // items cool down for ends with them.
    void PlayDays(int days) { Player->Play(static_cast<double>(days), 1.0f, ServerTime.get()); }

    // The first job, the cheapest food and home, each by a tap, waiting out the cooldowns.
    void TakeFirstItems() {
        for (const std::string name : {"Job1.1", "Food1", "Accommodation1"}) {
            TapToTake(name);
            Player->CloseLayer();
            for (int second = 0; second < 60 && !Inventory->HasItem(name); ++second) {
                PlayDays(1);
            }
            ASSERT_TRUE(Inventory->HasItem(name)) << name;
        }
    }

    // Frames of a few days until the next month starts (the last frame ends on its first day), a
    // dialog opens or the life ends.
    void PlayToNextMonth() {
        using namespace std::chrono;
        const auto today = Calendar->GetCurrentDate();
        const sys_days start{(year_month_day{today.year() / today.month() / 1}) + months{1}};
        while (State->Status == GameStatus::Active && Player->TopDialog() == nullptr) {
            const auto left = (start - sys_days{Calendar->GetCurrentDate()}).count();
            if (left <= 0) {
                return;
            }
            const float frame = static_cast<float>(std::min<long>(left, DaysPerFrame));
            Player->Play(frame, frame, ServerTime.get());
        }
    }

    // Months of the careful player's turns until the life ends, the condition holds or the months
    // are used up; the months lived. Once a year the coins shown are checked.
    int LiveCarefully(int maxMonths, const std::function<bool()>& done) {
        int months = 0;
        for (; months < maxMonths && State->Status == GameStatus::Active && !done(); ++months) {
            PlayToNextMonth();
            Answer();
            if (State->Status != GameStatus::Active) {
                break;
            }
            PlayerTurn();
            Answer();
            if (months % 12 == 0) {
                const auto [shown, expected] = CoinsShown();
                EXPECT_EQ(shown, expected) << "month " << months;
            }
        }
        return months;
    }

    void Answer() {
        for (const std::string& panel : Player->AnswerDialogs(&CarefulAnswer)) {
            Answered[panel]++;
        }
    }

    static constexpr double Gain = 1.2;
    static constexpr int MaxMonths = 100 * 12;
    // Large steps keep a whole life short; a month start always begins a frame's last day.
    static constexpr long DaysPerFrame = 4;

    platform::testing::TempFolder Folder;
    std::shared_ptr<SteppedServerTime> ServerTime = std::make_shared<SteppedServerTime>();
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
    std::shared_ptr<GameCore::Inventory> Inventory;
    std::shared_ptr<GameCore::Balance> Balance;
    std::shared_ptr<GameState> State;
    std::shared_ptr<GameCore::Calendar> Calendar;
    std::vector<std::string> JobsTaken;
    // Other items, as far as they were taken at the tap (not those that cooled down first).
    std::vector<std::string> ItemsTaken;
    std::map<std::string, int> Answered;
    std::vector<std::string> Log;
};

TEST_F(LifeFromWindowFlowTest, TheFirstDayTakesAJobFoodAndAHomeByTapsAndTheScreenShowsThem) {
    // The first job goes straight to the core: jobs have no cooldown.
    ASSERT_TRUE(OpenListOf("Job1.1"));
    EXPECT_EQ(Player->StateOf("Job1.1"), InventoryItem::State::Available);
    const double before = Balance->Value().ToDouble();
    ASSERT_TRUE(Player->TapTake("Job1.1"));
    EXPECT_TRUE(Inventory->HasItem("Job1.1"));
    // A held job counts its months towards the next one.
    EXPECT_EQ(Player->StateOf("Job1.1"), InventoryItem::State::SpeedUp);
    // The held job's cell shows it is held: no take button, the way to quit it.
    EXPECT_EQ(Player->Control("Job1.1", "Actions/TakeButton"), nullptr);
    EXPECT_NE(Player->Control("Job1.1", "Actions/QuitButton"), nullptr);
    Player->CloseLayer();

    // Food and a home cool down first; the cell shows the wait, its end gives the item.
    for (const std::string name : {"Food1", "Accommodation1"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenListOf(name));
        ASSERT_EQ(Player->StateOf(name), InventoryItem::State::Available);
        ASSERT_TRUE(Player->TapTake(name));
        EXPECT_EQ(Player->StateOf(name), InventoryItem::State::SpeedUp);
        EXPECT_NE(Player->Control(name, "Actions/Timer"), nullptr);
        EXPECT_FALSE(Inventory->HasItem(name));
        Player->CloseLayer();
        for (int second = 0; second < 60 && !Inventory->HasItem(name); ++second) {
            ServerTime->Advance(1.0);
            Game->Tick(6);
        }
        EXPECT_TRUE(Inventory->HasItem(name));
    }
    EXPECT_EQ(Balance->Value().ToDouble(), before) << "the first items are free to take";
    const auto [shown, expected] = CoinsShown();
    EXPECT_EQ(shown, expected);
}

// A cell out of view is reached as a player does: by dragging the list, there and back.
TEST_F(LifeFromWindowFlowTest, ACellOutOfViewIsDraggedIntoViewAndBack) {
    ASSERT_TRUE(Player->OpenLayer("Food"));
    ItemsListView::ItemsLazyList* list = Player->List();
    ASSERT_NE(list, nullptr);
    const int last = list->GetItemsCount() - 1;
    ASSERT_GT(last, 4);
    const std::string far = list->GetItems()[last].Key->Name();
    // The food investments lead the list.
    const std::string first = list->GetItems()[0].Key->Name();
    ASSERT_FALSE(list->IsVisible(last)) << far;
    engine::GameObject* cell = Player->ShowCell(far);
    ASSERT_NE(cell, nullptr) << far;
    EXPECT_TRUE(list->IsVisible(last));
    EXPECT_FALSE(list->IsVisible(0));
    // The cell lies within the list's viewport, where a tap reaches it.
    const auto view = list->GetScroll()->GetViewport()->GetWorldCorners();
    const auto corners = cell->GetRectTransform().GetWorldCorners();
    EXPECT_GE(corners[0].Y, view[0].Y - 0.5f);
    EXPECT_LE(corners[1].Y, view[1].Y + 0.5f);

    ASSERT_NE(Player->ShowCell(first), nullptr) << first;
    EXPECT_TRUE(list->IsVisible(0));
    EXPECT_FALSE(list->IsVisible(last));
    // Dragging took nothing and opened nothing.
    EXPECT_TRUE(Inventory->GetAllItemsNames().empty());
    EXPECT_EQ(Player->TopDialog(), nullptr);
}

// A life from the first day to its end: the player takes the first job, food and a home, and
// then, month by month, the next job as soon as it can be taken, else the first thing it
// still lacks (a course, better food, home, clothes, transport); warnings are read and closed, a
// low-balance confirmation is declined. The gains stand in for the welfare services, so the life
// lasts until old age wears it out.
TEST_F(LifeFromWindowFlowTest, AWholeLifeIsPlayedFromTheWindowToItsEnd) {
    TakeFirstItems();
    ASSERT_FALSE(HasFatalFailure());

    const int months = LiveCarefully(MaxMonths, [] { return false; });
    std::string log;
    for (const std::string& line : Log) {
        log += line + "\n";
    }
    for (const std::string& line : Player->Unanswered()) {
        log += "unanswered " + line + "\n";
    }
    for (const auto& [panel, count] : Answered) {
        log += panel + " x" + std::to_string(count) + "\n";
    }
    std::string taken;
    for (const std::string& job : JobsTaken) {
        taken += job + " ";
    }
    log += "items:";
    for (const std::string& item : ItemsTaken) {
        log += " " + item;
    }
    log += "\n";
    RecordProperty("months", months);
    RecordProperty("jobs", taken);
    // A career of several levels, paid for by courses and better items taken on the way.
    EXPECT_GT(JobsTaken.size(), 20u) << taken << log;
    EXPECT_NE(std::find(JobsTaken.begin(), JobsTaken.end(), "Job5.1"), JobsTaken.end()) << taken << log;
    for (std::string_view category :
         {ItemsCategory::Education, ItemsCategory::Food, ItemsCategory::Accommodation, ItemsCategory::Clothes,
          ItemsCategory::Transport}) {
        EXPECT_GT(Inventory->GetLevelInCategory(category), 1u) << category << "\n" << log;
    }
    EXPECT_TRUE(Player->Unanswered().empty()) << log;
    // Old age wears the welfare down faster than the gains make up for it.
    ASSERT_EQ(State->Status, GameStatus::Finished) << months << " months, jobs " << taken << "\n" << log;
    EXPECT_GT(Player->Resolve<GameCore::LifeTime>()->Age(), 40u);
    EXPECT_GT(Answered["WelfareAlertDialogPanel"], 0) << log;

    // The last chance, given up, ends the life in the game-over scene.
    const std::string lastChance = std::string(PlayerDriver::GameOverDialogs) + "/GameOverDialogPanel";
    for (int frame = 0; frame < 600 && Game->Find(lastChance) == nullptr; ++frame) {
        Game->Tick();
    }
    ASSERT_NE(Game->Find(lastChance), nullptr);
    Game->Tick(PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find(lastChance + "/ChoicePanel/GiveUpButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    const std::string sure =
        std::string(PlayerDriver::Dialogs) + "/GameOverConfirmationDialogPanel/YesButton";
    ASSERT_NE(Game->Find(sure), nullptr);
    Player->Tap(*Game->Find(sure));
    Game->Tick(PlayerDriver::SettleFrames);
    Game->RealClock->Advance(11.0);
    ASSERT_TRUE(Game->TickUntilScene("GameOverScene", 200)) << Game->SceneName();
    Game->Tick(3);
    const std::string reason = Game->Find("Canvas/Reason")->GetComponent<engine::widgets::Text>()->GetText();
    EXPECT_NE(reason.find("The game is over."), std::string::npos) << reason;
}

// A careless player takes the next better food, home, clothes, transport and course every month
// whatever they cost: a tap that would run the coins low asks first and is confirmed, and the
// month starts warn of the balance, first softly, then strongly. The coins never go below 0:
// a month they cannot pay is a bankruptcy, which this player gives in to, starting the bankrupt
// life with what the new life gives.
TEST_F(LifeFromWindowFlowTest, ACarelessPlayerConfirmsTheDearItemsAndIsWarnedOfTheBalance) {
    TakeFirstItems();
    ASSERT_FALSE(HasFatalFailure());

    std::vector<std::string> seen;
    std::vector<std::string> confirmed;
    std::size_t newLifeFrom = 0;
    std::string tapped;
    const auto answer = [&](const std::string& name) -> std::string {
        if (name == "ConfirmItemDialogPanel") {
            confirmed.push_back(tapped);
            return "Confirm";
        }
        if (name == "BankruptDialogPanel") {
            return "GoBankrupt";
        }
        // The new life holds none of what was taken before it.
        if (name == "ConfirmBankruptDialogPanel") {
            newLifeFrom = confirmed.size();
            return "Confirm";
        }
        return CarefulAnswer(name);
    };
    const auto answerAll = [&] {
        for (const std::string& panel : Player->AnswerDialogs(answer)) {
            seen.push_back(panel);
        }
    };
    for (int month = 0; month < 24; ++month) {
        PlayToNextMonth();
        answerAll();
        EXPECT_GE(Balance->Value().ToDouble(), 0.0);
        for (std::string_view category :
             {ItemsCategory::Food, ItemsCategory::Accommodation, ItemsCategory::Clothes,
              ItemsCategory::Transport, ItemsCategory::Education}) {
            tapped = ItemsDefinition::ItemsNames::GetName(
                category, static_cast<int>(Inventory->GetLevelInCategory(category)));
            if (!OpenListOf(tapped) || Player->StateOf(tapped) != InventoryItem::State::Available) {
                continue;
            }
            Player->TapTake(tapped);
            answerAll();
        }
        Player->CloseLayer();
        const auto [shown, expected] = CoinsShown();
        EXPECT_EQ(shown, expected) << "month " << month;
    }

    std::string order;
    for (const std::string& panel : seen) {
        order += panel + " ";
    }
    const auto first = [&](const std::string& panel) {
        return std::find(seen.begin(), seen.end(), panel) - seen.begin();
    };
    const auto none = static_cast<std::ptrdiff_t>(seen.size());
    // Warned before the bankruptcy. The strong warning follows the soft one when it comes; a dear
    // course confirmed after the soft one can bring the bankruptcy first.
    EXPECT_LT(first("BalanceAlertDialogPanel"), first("BalanceAlert2DialogPanel")) << order;
    EXPECT_LT(first("BalanceAlertDialogPanel"), first("BankruptDialogPanel")) << order;
    EXPECT_LT(first("BankruptDialogPanel"), none) << order;
    ASSERT_FALSE(confirmed.empty()) << order;
    // What was confirmed in this life went ahead: taken at once or after its cooldown.
    for (const std::string& name :
         std::vector<std::string>(confirmed.begin() + newLifeFrom, confirmed.end())) {
        const std::string category = Category(name);
        const auto level = static_cast<std::uint32_t>(std::stoi(name.substr(category.size())));
        EXPECT_GE(Inventory->GetLevelInCategory(category), level) << name;
    }
    RecordProperty("dialogs", order);
    EXPECT_TRUE(Player->Unanswered().empty());
    EXPECT_EQ(State->Status, GameStatus::Active);
}

}  // namespace
}  // namespace ProjectUtils
