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

}  // namespace
}  // namespace SaveSystem
