/*
 * Tests the development log and the logs reader with fakes for the analytics services and the log
 * plugin. In the first group one log is shared by the reporter, which writes to it, and the save
 * handler, which switches it, so a test can drive either and compare the whole text. The second
 * part steps the reader's routine by hand and changes the plugin between the steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/diagnostics/DevelopmentLog.h"
#include "devtools/diagnostics/LogsReader.h"

namespace Statistics {
namespace {

class FakeDiagnostics final : public IDiagnostics {
public:
    // The name also serves as the logs filter, which the reader test relies on.
    FakeDiagnostics(std::string name, bool initialized) : m_Name(std::move(name)), Initialized(initialized) {}
    std::string Name() const override { return m_Name; }
    std::optional<std::string> SdkKey() const override { return std::nullopt; }
    bool IsInitialized() const override { return Initialized; }
    bool IsLogsAvailable() const override { return true; }
    std::optional<std::string> GetLogsFilter() const override { return m_Name; }
    void SetVerboseLogging(bool isVerboseLogging) override { Verbose = isVerboseLogging; }

private:
    std::string m_Name;

public:
    bool Initialized;
    // Stays empty until the first call, so a test can tell "set to false" from "never set".
    std::optional<bool> Verbose;
};

class DevelopmentLogTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeDiagnostics> Amplitude = std::make_shared<FakeDiagnostics>("Amplitude", false);
    std::shared_ptr<FakeDiagnostics> Firebase = std::make_shared<FakeDiagnostics>("Firebase", true);
    std::shared_ptr<DevelopmentLog> Log = std::make_shared<DevelopmentLog>();
    // The members build on each other in declaration order: the fakes and the log come first, then
    // the entries, the reporter and the handler that share them.
    std::vector<std::shared_ptr<IDiagnostics>> Entries{Amplitude, Firebase};
    DevelopmentLogReporter Reporter{Entries, Log};
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    DiagnosticsSaveHandler Handler{Entries, Log, State};
    const NetworkList Both{"Amplitude", "Firebase"};
};

TEST_F(DevelopmentLogTest, OutsideDevelopmentModeNothingIsWritten) {
    Handler.OnLoaded();
    Reporter.LogEvent(Both, "job", nullptr);
    Reporter.SetUserProps(Both, UserProps{{"age", std::int32_t{18}}});
    Reporter.LogPurchase(Both, Product{"Coins3", "coins_3", {}, {}});
    EXPECT_EQ(Log->GetText(), "");
    // Compared with false on purpose: an empty optional would fail here, so this proves that the
    // handler reached the service.
    EXPECT_EQ(Amplitude->Verbose, false);
    EXPECT_EQ(Firebase->Verbose, false);
}

TEST_F(DevelopmentLogTest, DevelopmentModeTurnsOnVerboseLoggingAndTheLogAtLoadAndNewLife) {
    State->DevelopmentMode = true;
    Handler.OnLoaded();
    EXPECT_TRUE(Log->IsEnabled());
    EXPECT_EQ(Amplitude->Verbose, true);
    State->DevelopmentMode = false;
    // A new life must switch off what the load switched on.
    Handler.OnRestarted();
    EXPECT_FALSE(Log->IsEnabled());
    EXPECT_EQ(Firebase->Verbose, false);
}

TEST_F(DevelopmentLogTest, TheTagNamesTheReportsNetworksWhoseServiceRuns) {
    // The log is switched on directly, so these tests do not depend on the handler.
    Log->SetIsEnabled(true);
    Reporter.LogEvent(Both, "first", nullptr);
    // Set after the reporter was built: the state must be read at each report, or "second" would
    // miss Amplitude.
    Amplitude->Initialized = true;
    Reporter.LogEvent(Both, "second", nullptr);
    // Networks without an entry, or whose service is not running, write nothing.
    Amplitude->Initialized = false;
    Firebase->Initialized = false;
    Reporter.LogEvent({"Facebook", "Amplitude", "Firebase"}, "third", nullptr);
    EXPECT_EQ(Log->GetText(), "[Firebase] first\n[Amplitude, Firebase] second\n");
    // Both names remain although neither service is running now: the list comes from the entries,
    // not from their state.
    EXPECT_EQ(Reporter.GetNetworks(), (NetworkList{"Amplitude", "Firebase"}));
}

TEST_F(DevelopmentLogTest, RecordsListTheirParametersInOrder) {
    Log->SetIsEnabled(true);
    // Empty but not null, which takes the other half of the check in Write.
    const IReporter::Parameters none;
    // The keys are not in alphabetical order; sorting would put "first" ahead of "name" and break
    // the expected text.
    const IReporter::Parameters some{
        {"name", std::string("Job1.1")}, {"level", std::int32_t{3}}, {"first", true}, {"share", 0.5}};
    Reporter.LogEvent({"Firebase"}, "empty", &none);
    Reporter.LogEvent({"Firebase"}, "job", &some);
    Reporter.SetUserProps({"Firebase"}, UserProps{{"total_sessions", std::int32_t{4}}});
    EXPECT_EQ(Log->GetText(),
              "[Firebase] empty\n"
              "[Firebase] job\n{\n    name: Job1.1\n    level: 3\n    first: True\n    share: 0.5\n}\n"
              "[Firebase] UserProps\n{\n    total_sessions: 4\n}\n");
}

TEST_F(DevelopmentLogTest, APurchaseNamesItsDollarPriceOnlyInAnotherCurrency) {
    Log->SetIsEnabled(true);
    const Price dollars{Decimal::FromUnits(199), "USD"};
    Reporter.LogPurchase({"Firebase"}, Product{"Coins3", "coins_3", dollars, dollars});
    Reporter.LogPurchase({"Firebase"},
                         Product{"Coins3", "coins_3", {Decimal::FromUnits(179), "EUR"}, dollars});
    const std::string text = Log->GetText();
    // The amount is taken from ToString, so the test does not depend on how a Decimal is written.
    const std::string usd = "[Firebase] LogPurchase\n{\n    name: Coins3\n    storeID: coins_3\n    price: " +
                            dollars.Value.ToString() + "\n    currency: USD\n}\n";
    // An exact match up to the closing brace proves that the dollar purchase has no priceInUSD
    // line.
    ASSERT_EQ(text.substr(0, usd.size()), usd);
    const std::string eur = text.substr(usd.size());
    // The closing brace is part of the search, so priceInUSD must also be the last line.
    EXPECT_NE(eur.find("    currency: EUR\n    priceInUSD: " + dollars.Value.ToString() + "\n}\n"),
              std::string::npos);
}

// A plugin fed by the test: entries are handed out oldest first, and finishing is a separate flag,
// so it can be finished while entries are still unread.
class FakePlugin final : public platform::ILogsReaderPlugin {
public:
    void Start(const std::optional<std::string>& filter) override { Filter = filter; }
    bool IsFinished() const override { return Finished; }
    bool HasUnreadEntry() const override { return !Entries.empty(); }
    std::string ReadAndRemoveEntry() override {
        // Needs a waiting entry, since front() on an empty vector is undefined; callers ask
        // HasUnreadEntry first.
        std::string entry = Entries.front();
        Entries.erase(Entries.begin());
        return entry;
    }
    void Clear() override { ++Clears; }

    std::optional<std::string> Filter;
    std::vector<std::string> Entries;
    bool Finished = false;
    int Clears = 0;
};

class CollectingHandler final : public ILogsHandler {
public:
    void OnReadEntry(const std::string& entry) override { Read.push_back(entry); }
    // Counted rather than flagged, so a second finish would be noticed.
    void OnFinish() override { ++Finished; }
    std::vector<std::string> Read;
    int Finished = 0;
};

TEST(LogsReaderTest, EntriesGoToTheHandlerAsTheyComeAndTheEndClearsThePlugin) {
    auto plugin = std::make_shared<FakePlugin>();
    auto handler = std::make_shared<CollectingHandler>();
    LogsReader reader(plugin);
    engine::Routine read = reader.Read(std::make_shared<FakeDiagnostics>("Amplitude", true), handler);

    // The first step starts the plugin with the filter given by the diagnostics.
    EXPECT_TRUE(read.MoveNext());
    EXPECT_EQ(plugin->Filter, "Amplitude");
    EXPECT_TRUE(read.MoveNext()) << "waits while nothing came";
    plugin->Entries = {"one", "two"};
    // One step must take both waiting entries, not one per step.
    EXPECT_TRUE(read.MoveNext());
    EXPECT_EQ(handler->Read, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(handler->Finished, 0);
    plugin->Entries = {"three"};
    // The last entry arrives together with the end; the reader has to deliver it before it
    // finishes.
    plugin->Finished = true;
    EXPECT_FALSE(read.MoveNext());
    EXPECT_EQ(handler->Read.back(), "three");
    EXPECT_EQ(handler->Finished, 1);
    EXPECT_EQ(plugin->Clears, 1);
}

}  // namespace
}  // namespace Statistics
