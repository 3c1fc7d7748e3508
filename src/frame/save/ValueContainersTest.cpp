#include "frame/save/ValueContainers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "values/BigNumber.h"

namespace SaveSystem {
namespace {

enum class Mood : std::int32_t { Sad = 0, Happy = 2 };
constexpr std::array<Mood, 2> EnumValues(Mood) {
    return {Mood::Sad, Mood::Happy};
}

struct Item {
    int Level = 0;
    std::string Name;
    bool operator==(const Item&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Item, Level, Name)

struct State {
    int Count = 0;
    std::int64_t Big = 0;
    bool Flag = false;
    int Lives = 3;
    double Ratio = 0;
    std::string Text;
    Mood Feeling = Mood::Sad;
    std::vector<Item> Items;
    std::map<std::string, int> Table;
    ProjectUtils::BigNumber Money;
    std::optional<Item> Best;
    bool operator==(const State&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(State, Count, Big, Flag, Lives, Ratio, Text, Feeling, Items,
                                                Table, Money, Best)

State FullState() {
    State state;
    state.Count = -7;
    state.Big = 9'000'000'000'000LL;
    state.Flag = true;
    state.Lives = 1;
    state.Ratio = 0.25;
    state.Text = "Zoë \"quoted\"";
    state.Feeling = Mood::Happy;
    state.Items = {{1, "Job1.1"}, {7, "Job7.9"}};
    state.Table = {{"b", 2}, {"a", 1}};
    state.Money = ProjectUtils::BigNumber(1.5e20);
    state.Best = Item{0, ""};
    return state;
}

Json Parse(const char* text) {
    return Json::parse(text);
}

TEST(ValueContainersTest, RecordsSurviveTheDictionaryAndTheJsonText) {
    DictionaryWriteValueContainer writer;
    writer.SetValue("State", FullState());
    writer.SetValue("Flag", true);
    writer.SetValue("Long", std::int64_t{-5});
    writer.SetValue("Name", std::string("Ann"));
    writer.SetValue("List", std::vector<int>{3, 1, 2});
    writer.SetValue("Raw", Json::parse(R"({"z":[1,{"y":null}],"a":"b"})"));
    writer.SetValue("Plain", nlohmann::json::parse(R"({"k":1})"));

    // Through the text, as the file does it.
    const Json root = Json::parse(writer.ToJson().dump());
    JsonReadValueContainer reader(root);
    EXPECT_EQ(reader.GetValue<State>("State"), FullState());
    EXPECT_TRUE(reader.GetValue<bool>("Flag"));
    EXPECT_EQ(reader.GetValue<std::int64_t>("Long"), -5);
    EXPECT_EQ(reader.GetValue<std::string>("Name"), "Ann");
    EXPECT_EQ(reader.GetValue<std::vector<int>>("List"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(reader.GetValue<Json>("Raw").dump(), R"({"z":[1,{"y":null}],"a":"b"})");
    EXPECT_EQ(reader.GetValue<nlohmann::json>("Plain"), nlohmann::json::parse(R"({"k":1})"));
}

TEST(ValueContainersTest, RecordsAreWrittenByTheLibrarysRules) {
    DictionaryWriteValueContainer writer;
    writer.SetValue("State", FullState());
    const Json state = writer.ToJson()["State"];
    EXPECT_EQ(state["Feeling"], 2);  // enumerations as integers
    EXPECT_EQ(state["Money"], Parse(R"({"Value":1.5e20})"));
    EXPECT_EQ(state["Items"][1], Parse(R"({"Level":7,"Name":"Job7.9"})"));
    EXPECT_EQ(state["Table"], Parse(R"({"a":1,"b":2})"));
    EXPECT_EQ(state["Best"], Parse(R"({"Level":0,"Name":""})"));
    EXPECT_EQ(state.size(), 11u);
}

TEST(ValueContainersTest, AnAbsentOptionalAndANullAreWrittenAsNull) {
    DictionaryWriteValueContainer writer;
    writer.SetValue("None", std::optional<Item>{});
    writer.SetValue("Null", nullptr);
    State state;
    writer.SetValue("State", state);
    const Json root = writer.ToJson();
    EXPECT_TRUE(root["None"].is_null());
    EXPECT_TRUE(root["Null"].is_null());
    EXPECT_TRUE(root["State"]["Best"].is_null());
}

TEST(ValueContainersTest, KeysKeepTheirFirstPlaceAndTheLastValue) {
    DictionaryWriteValueContainer writer;
    writer.SetValue("A", 1);
    writer.SetValue("B", 2);
    writer.SetValue("A", std::string("again"));
    EXPECT_EQ(writer.ToJson().dump(), R"({"A":"again","B":2})");
    ASSERT_EQ(writer.GetValues().size(), 2u);
    EXPECT_EQ(writer.GetValues()[0].Key, "A");
}

TEST(ValueContainersTest, TheDictionaryKeepsTheRecordAsItWasHandedOver) {
    State state = FullState();
    DictionaryWriteValueContainer writer;
    writer.SetValue("State", state);
    state.Items.push_back({9, "Later"});
    state.Table["c"] = 3;
    state.Count = 100;

    const Json root = writer.ToJson();
    JsonReadValueContainer reader(root);
    EXPECT_EQ(reader.GetValue<State>("State"), FullState());
}

TEST(ValueContainersTest, TextsGivenAsPointersOrViewsAreCopied) {
    std::string name = "Ann";
    DictionaryWriteValueContainer writer;
    writer.SetValue("Pointer", name.c_str());
    writer.SetValue("View", std::string_view(name));
    writer.SetValue("Null", static_cast<const char*>(nullptr));
    name = "Someone else entirely";
    EXPECT_EQ(writer.ToJson().dump(), R"({"Pointer":"Ann","View":"Ann","Null":null})");
}

struct DamagedCase {
    const char* Name;
    const char* Stored;
};

class DamagedRecordTest : public ::testing::TestWithParam<DamagedCase> {};

// Any member that does not fit gives the whole default record, never a partly filled one.
TEST_P(DamagedRecordTest, GivesTheDefaultRecord) {
    const Json root = Json::parse(std::string(R"({"Other":1,"State":)") + GetParam().Stored + "}");
    JsonReadValueContainer reader(root);
    EXPECT_EQ(reader.GetValue<State>("State"), State{});
    EXPECT_EQ(reader.GetValue<std::optional<State>>("State"), std::nullopt);
    EXPECT_EQ(reader.GetValue<int>("Other"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ValueContainersTest, DamagedRecordTest,
    ::testing::Values(DamagedCase{"TextInANumber", R"({"Count":5,"Lives":"many"})"},
                      DamagedCase{"Null", "null"}, DamagedCase{"Array", "[1,2]"}, DamagedCase{"Number", "12"},
                      DamagedCase{"DamagedListEntry", R"({"Count":5,"Items":[{"Level":1},{"Level":"x"}]})"},
                      DamagedCase{"BigNumberWithoutValue", R"({"Count":5,"Money":5})"},
                      DamagedCase{"BigNumberOfText", R"({"Count":5,"Money":{"Value":"x"}})"},
                      DamagedCase{"ObjectInABool", R"({"Count":5,"Flag":{}})"},
                      DamagedCase{"NumberInAText", R"({"Count":5,"Text":3})"},
                      DamagedCase{"DamagedOptional", R"({"Count":5,"Best":{"Name":false}})"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ValueContainersTest, MissingMembersKeepTheNewRecordsValuesAndExtraOnesAreIgnored) {
    const Json root = Parse(R"({"State":{"Count":4,"Unknown":{"x":[1]},"Items":[{"Name":"A","Old":1}]}})");
    JsonReadValueContainer reader(root);
    State expected;
    expected.Count = 4;
    expected.Items = {{0, "A"}};
    const State state = reader.GetValue<State>("State");
    EXPECT_EQ(state, expected);
    EXPECT_EQ(state.Lives, 3);
}

TEST(ValueContainersTest, PlainValuesOfTheWrongKindOrMissingGiveTheirDefault) {
    const Json root = Parse(R"({"Object":{"a":1},"Text":"7","Number":7,"Null":null,"case":true})");
    JsonReadValueContainer reader(root);
    EXPECT_FALSE(reader.GetValue<bool>("Object"));
    EXPECT_EQ(reader.GetValue<long>("Missing"), 0);
    EXPECT_EQ(reader.GetValue<int>("Text"), 0);
    EXPECT_EQ(reader.GetValue<std::string>("Number"), "");
    EXPECT_EQ(reader.GetValue<std::string>("Null"), "");
    EXPECT_EQ(reader.GetValue<std::vector<int>>("Object"), std::vector<int>{});
    EXPECT_FALSE(reader.GetValue<bool>("Case"));  // names are case-sensitive
}

TEST(ValueContainersTest, AnOptionalRecordTellsAMissingRecordFromAStoredDefault) {
    const Json root = Parse(R"({"Zero":{"Count":0},"Empty":{},"Null":null})");
    JsonReadValueContainer reader(root);
    EXPECT_EQ(reader.GetValue<std::optional<State>>("Missing"), std::nullopt);
    EXPECT_EQ(reader.GetValue<std::optional<State>>("Null"), std::nullopt);
    EXPECT_EQ(reader.GetValue<std::optional<State>>("Zero"), State{});
    EXPECT_EQ(reader.GetValue<std::optional<State>>("Empty"), State{});
}

TEST(ValueContainersTest, ARootThatIsNotAnObjectReadsAsEmpty) {
    const Json root = Parse("[1,2,3]");
    JsonReadValueContainer reader(root);
    EXPECT_EQ(reader.GetValue<int>("0"), 0);
}

TEST(ValueContainersTest, TheJsonWriterReplacesInPlaceAndAppendsNewKeys) {
    Json root = Parse(R"({"X":1,"Y":2})");
    JsonWriteValueContainer writer(root);
    writer.SetValue("X", Item{3, "c"});
    writer.SetValue("Z", 4);
    EXPECT_EQ(root.dump(), R"({"X":{"Level":3,"Name":"c"},"Y":2,"Z":4})");
    EXPECT_EQ(&writer.GetRoot(), &root);

    JsonWriteValueContainer own;
    own.SetValue("A", true);
    EXPECT_EQ(own.GetRoot().dump(), R"({"A":true})");
}

TEST(ValueContainersTest, TheStubReadsDefaults) {
    ReadValueContainerStub reader;
    EXPECT_EQ(reader.GetValue<State>("State"), State{});
    EXPECT_EQ(reader.GetValue<std::optional<int>>("A"), std::nullopt);
}

}  // namespace
}  // namespace SaveSystem
