/*
 * Runs the character's save handler against JSON and looks at the state object it was given,
 * covering a round trip, damaged records and a restart.
 */
#include "core/CharacterState.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/CharacterStateSaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "frame/save/testing/SaveTesting.h"

namespace GameView {
namespace {

class CharacterStateTest : public ::testing::Test {
protected:
    void Load(const SaveSystem::Json& save) { handler.Load(SaveSystem::JsonReadValueContainer(save)); }

    SaveSystem::Json Save() { return SaveSystem::testing::SaveOf(handler); }

    // Declared before the handler, whose initialiser takes it.
    std::shared_ptr<CharacterState> state = std::make_shared<CharacterState>();
    CharacterStateSaveHandler handler{state};
};

TEST_F(CharacterStateTest, RoundTripsIntoTheSameInstance) {
    state->Name = "Zoë";
    state->Model = "Model3";
    const auto saved = Save();
    EXPECT_EQ(saved, SaveSystem::Json::parse(R"({"Character":{"Model":"Model3","Name":"Zoë"}})"));

    // Changing the live state must not reach into a save already made.
    state->Name = "changed after the save";
    EXPECT_EQ(saved["Character"]["Name"], "Zoë");

    const std::shared_ptr<CharacterState> holder = state;
    Load(saved);
    EXPECT_EQ(holder->Name, "Zoë");
    EXPECT_EQ(holder->Model, "Model3");
}

TEST_F(CharacterStateTest, AMissingOrDamagedRecordLeavesBothFieldsEmpty) {
    // No record, a null one, and one whose name is a number. In the last the model is valid but
    // must go too, as a record is taken whole or not at all.
    for (const char* save :
         {R"({})", R"({"Character":null})", R"({"Character":{"Name":5,"Model":"Model1"}})"}) {
        // Refilled for each save, so empty fields prove that this load cleared them.
        state->Name = "Ann";
        state->Model = "Model1";
        Load(SaveSystem::Json::parse(save));
        EXPECT_TRUE(state->Name.empty()) << save;
        EXPECT_TRUE(state->Model.empty()) << save;
    }
}

TEST_F(CharacterStateTest, ANewLifeTakesTheCharacterOfItsSettings) {
    state->Name = "Ann";
    state->Model = "Model1";
    handler.Restart(SaveSystem::RestartSettings{2, "Bob", "Model4", false, true, false, false});
    EXPECT_EQ(state->Name, "Bob");
    EXPECT_EQ(state->Model, "Model4");
}

}  // namespace
}  // namespace GameView
