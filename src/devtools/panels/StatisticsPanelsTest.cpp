/*
 * Checks the static text helpers of the service row, which need no scene, widgets or injected
 * services. A stub with fixed answers supplies the diagnostics.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/panels/StatisticsPanels.h"

namespace Development {
namespace {

// Answers with the values given to its constructor. It is not an Amplitude service, so GetText
// never adds the region line for it.
class KeyedDiagnostics final : public Statistics::IDiagnostics {
public:
    KeyedDiagnostics(std::optional<std::string> key, bool initialized, bool logs)
        : m_Key(std::move(key)), m_Initialized(initialized), m_Logs(logs) {}
    std::string Name() const override { return "Firebase"; }
    std::optional<std::string> SdkKey() const override { return m_Key; }
    bool IsInitialized() const override { return m_Initialized; }
    bool IsLogsAvailable() const override { return m_Logs; }
    std::optional<std::string> GetLogsFilter() const override { return std::nullopt; }
    void SetVerboseLogging(bool) override {}

private:
    std::optional<std::string> m_Key;
    bool m_Initialized;
    bool m_Logs;
};

TEST(DevelopmentStatisticsItemTest, KeysShowOnlyTheirLastFourCharacters) {
    // Five characters is the shortest key that keeps a tail; four is the longest that is hidden
    // whole.
    const struct {
        const char* Key;
        const char* Shown;
    } cases[] = {{"0123456789abcdef0123456789abcdef", "*****cdef"},
                 {"abcde", "*****bcde"},
                 {"abcd", "*****"},
                 {"a", "*****"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DevelopmentStatisticsItemBehaviour::PrintSdkKey(c.Key), c.Shown) << c.Key;
    }
}

TEST(DevelopmentStatisticsItemTest, ARowNamesTheServiceItsKeyAndItsState) {
    // Masking a key that is already masked changes nothing: the last four characters are still
    // "cdef".
    EXPECT_EQ(
        DevelopmentStatisticsItemBehaviour::GetText(KeyedDiagnostics("*****cdef", true, true)),
        "<align=\"center\"><b>Firebase</b></align>\n<b>SdkKey:</b> *****cdef\n<b>Initialized:</b> True");
    // With no key the SdkKey line disappears altogether, and available logs leave no trace in the
    // text.
    EXPECT_EQ(DevelopmentStatisticsItemBehaviour::GetText(KeyedDiagnostics(std::nullopt, false, true)),
              "<align=\"center\"><b>Firebase</b></align>\n<b>Initialized:</b> False");
}

TEST(DevelopmentStatisticsItemTest, ARegionOutsideTheUnitedStatesShowsInRed) {
    EXPECT_EQ(DevelopmentStatisticsItemBehaviour::PrintRegion("US"), "US");
    EXPECT_EQ(DevelopmentStatisticsItemBehaviour::PrintRegion("DE"), "<color=\"red\">DE");
    // An unknown region stays uncoloured, unlike a known one outside "US".
    EXPECT_EQ(DevelopmentStatisticsItemBehaviour::PrintRegion(std::nullopt), "???");
}

}  // namespace
}  // namespace Development

#endif
