#include "frame/save/RecordHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "frame/save/SaveRecord.h"
#include "frame/save/testing/SaveTesting.h"

namespace SaveSystem {
namespace {

struct NoteState {
    int Count = 0;
};
SAVE_RECORD(NoteState, Count)

// Stores its count only while it has one, and remembers what each load handed it.
class NoteHandler final : public RecordHandler<NoteHandler, NoteState> {
public:
    static constexpr std::string_view SaveKey = "Note";

    std::optional<NoteState> GetState() const { return Count; }
    void SetState(const std::optional<NoteState>& state) { Loaded.push_back(state ? state->Count : -1); }
    void Restart(const RestartSettings&) override { Count.reset(); }

    std::optional<NoteState> Count;
    // -1 for a load that brought no record.
    std::vector<int> Loaded;
};

TEST(RecordHandlerTest, SavesTheStateUnderItsKeyAndNothingWithoutOne) {
    NoteHandler handler;
    EXPECT_EQ(testing::SaveOf(handler), Json::object());
    handler.Count = NoteState{3};
    EXPECT_EQ(testing::SaveOf(handler), Json::parse(R"({"Note":{"Count":3}})"));
}

TEST(RecordHandlerTest, LoadsTheStoredRecordAndNoneWhenItIsMissingOrDamaged) {
    NoteHandler handler;
    testing::LoadInto(handler, Json::parse(R"({"Note":{"Count":3}})"));
    testing::LoadInto(handler, Json::parse(R"({"Other":{"Count":3}})"));
    testing::LoadInto(handler, Json::parse(R"({"Note":{"Count":"three"}})"));
    testing::LoadInto(handler, Json::parse(R"({"Note":null})"));
    EXPECT_EQ(handler.Loaded, (std::vector<int>{3, -1, -1, -1}));
}

struct LifeState {
    int Age = 0;
    int Coins = 0;
};
SAVE_RECORD(LifeState, Age, Coins)

// A record no life goes on without, with a member it cannot do without.
class LifeHandler final : public RecordHandler<LifeHandler, LifeState> {
public:
    static constexpr std::string_view SaveKey = "Life";
    static constexpr bool IsRequired = true;

    LifeState GetState() const { return {}; }
    void SetState(const std::optional<LifeState>&) {}
    void Restart(const RestartSettings&) override {}
};

}  // namespace

template <>
struct MemberReader<&LifeState::Age> : Required {};

namespace {

TEST(RecordHandlerTest, ARequiredRecordOrMemberThatIsMissingMakesTheSaveUnreadable) {
    const LifeHandler life;
    const NoteHandler note;
    const auto canLoad = [](const ISaveHandler& handler, const char* text) {
        const Json save = Json::parse(text);
        return handler.CanLoad(JsonReadValueContainer(save));
    };
    EXPECT_TRUE(canLoad(life, R"({"Life":{"Age":3}})"));
    // A member without a rule of its own keeps its default.
    EXPECT_TRUE(canLoad(life, R"({"Life":{"Age":3,"Coins":2}})"));
    EXPECT_FALSE(canLoad(life, R"({"Life":{"Coins":2}})"));
    EXPECT_FALSE(canLoad(life, R"({"Life":{"Age":null}})"));
    EXPECT_FALSE(canLoad(life, R"({"Life":{}})"));
    EXPECT_FALSE(canLoad(life, R"({"Life":null})"));
    EXPECT_FALSE(canLoad(life, R"({"Other":{"Age":3}})"));
    // A record that is not required may be missing.
    EXPECT_TRUE(canLoad(note, R"({"Other":{"Age":3}})"));
    EXPECT_TRUE(canLoad(note, R"({"Note":null})"));
}

}  // namespace
}  // namespace SaveSystem
