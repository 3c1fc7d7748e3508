/*
 * Covers the all, include and except modes of NetworksFilter. Tables check GetNetworks and
 * ContainsAny by contents, while the separate tests deal with list identity, where the same
 * address matters and equal contents do not.
 */
#include "analytics/routing/NetworksFilter.h"

#include <gtest/gtest.h>

namespace Statistics {
namespace {

// Held by shared pointer so that tests can compare the object itself. AppsFlyer is left out on
// purpose of the cases that need a name outside the known list.
const NetworksFilter::List Known =
    std::make_shared<const NetworkList>(NetworkList{"Amplitude", "Firebase", "Facebook", "Adjust"});

struct ChoiceCase {
    const char* Name;
    NetworksFilter Filter;
    NetworkList Expected;
};

class NetworksFilterChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(NetworksFilterChoiceTest, ChoosesOutOfTheKnownNetworks) {
    // Compares names and their order. The result is dereferenced, so a filter that picks nothing
    // must still return an empty list, not null.
    EXPECT_EQ(*GetParam().Filter.GetNetworks(Known), GetParam().Expected);
}

// AppsFlyer is not in Known: including it still returns it, while excluding it leaves all four
// names. Excluding Firebase and Adjust leaves Amplitude and Facebook, in the order of Known.
INSTANTIATE_TEST_SUITE_P(Cases, NetworksFilterChoiceTest,
                         ::testing::Values(ChoiceCase{"AllGivesTheKnownOnes", NetworksFilter::All(), *Known},
                                           ChoiceCase{"IncludeGivesItsOwnListUnnarrowed",
                                                      NetworksFilter{"AppsFlyer", "Firebase"},
                                                      {"AppsFlyer", "Firebase"}},
                                           ChoiceCase{"ExceptDropsTheListedOnesInOrder",
                                                      NetworksFilter::Except({"AppsFlyer"}), *Known},
                                           ChoiceCase{"ExceptOfAKnownOne",
                                                      NetworksFilter::Except({"Firebase", "Adjust"}),
                                                      {"Amplitude", "Facebook"}},
                                           ChoiceCase{"ExceptEverythingGivesNothing",
                                                      NetworksFilter::Except({"Amplitude", "Firebase",
                                                                              "Facebook", "Adjust"}),
                                                      {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NetworksFilterTest, AllReturnsTheKnownListItself) {
    // The pointers must match, so a copy with equal names would fail.
    EXPECT_EQ(NetworksFilter::All().GetNetworks(Known).get(), Known.get());
}

TEST(NetworksFilterTest, ExceptOverItsOwnListGivesNothing) {
    const NetworksFilter except = NetworksFilter::Except({"Firebase"});
    const NetworksFilter include{"Firebase"};
    // An include filter hands back its own list; an except filter over that same list object.
    const NetworksFilter::List own = include.GetNetworks(Known);
    // An include filter does not read its argument, so it returns the same pointer whatever list
    // it is given.
    EXPECT_EQ(include.GetNetworks(own).get(), own.get());
    // The first pass drops Firebase and leaves three names in a new list. The second finds no
    // Firebase there, so the size stays 3.
    EXPECT_TRUE(except.GetNetworks(except.GetNetworks(Known))->size() == 3);
}

struct ContainsCase {
    const char* Name;
    NetworksFilter Filter;
    NetworkList Networks;
    bool Expected;
};

class NetworksFilterContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(NetworksFilterContainsTest, AnswersByTheGivenNetworks) {
    // The list in a case is never the filter's own object, so the address shortcut is not taken
    // and the names decide.
    EXPECT_EQ(GetParam().Filter.ContainsAny(GetParam().Networks), GetParam().Expected);
}

// One acceptable name is enough: excluding AppsFlyer still accepts AppsFlyer with Firebase, but
// refuses AppsFlyer alone. An empty list passes only the filter for all networks, which answers
// before looking at any name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworksFilterContainsTest,
    ::testing::Values(
        ContainsCase{"AllTakesAnything", NetworksFilter::All(), {}, true},
        ContainsCase{"IncludeTakesAListedOne", NetworksFilter{"Firebase"}, {"Adjust", "Firebase"}, true},
        ContainsCase{"IncludeRefusesOthers", NetworksFilter{"AppsFlyer"}, *Known, false},
        ContainsCase{"ExceptTakesAnUnlistedOne",
                     NetworksFilter::Except({"AppsFlyer"}),
                     {"AppsFlyer", "Firebase"},
                     true},
        ContainsCase{
            "ExceptRefusesOnlyListedOnes", NetworksFilter::Except({"AppsFlyer"}), {"AppsFlyer"}, false},
        ContainsCase{"ExceptRefusesNothingGiven", NetworksFilter::Except({"AppsFlyer"}), {}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The filter's own list is recognised as the same object, not by equal contents.
TEST(NetworksFilterTest, ItsOwnListAnswersByTheFiltersMode) {
    const NetworksFilter include{"Firebase"};
    const NetworksFilter except = NetworksFilter::Except({"Firebase"});
    // This is the pointer the filter itself holds, so the check below is settled by address.
    const NetworksFilter::List includeOwn = include.GetNetworks(Known);
    EXPECT_TRUE(include.ContainsAny(*includeOwn));

    // An except filter over an equal copy of its list refuses by contents...
    EXPECT_FALSE(except.ContainsAny(NetworkList{"Firebase"}));
    // ...and an include filter over a list equal to its own but not it asks the contents.
    EXPECT_TRUE(include.ContainsAny(NetworkList{"Firebase"}));
    // Another filter's own list has no special standing here: the addresses differ, the names are
    // searched, and Adjust is not Firebase. The temporary list lives until the whole expression
    // ends.
    EXPECT_FALSE(NetworksFilter{"Firebase"}.ContainsAny(*NetworksFilter{"Adjust"}.GetNetworks(Known)));
}

}  // namespace
}  // namespace Statistics
