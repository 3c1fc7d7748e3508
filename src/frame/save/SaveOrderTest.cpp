/*
 * Checks that SaveProcessor calls its handlers by the SaveOrder it was given and not by the order
 * they were added in. Handler classes that differ only in a letter log their calls to a shared
 * list, and an in-memory storage keeps the last saved object so that its member order can be read.
 * The last tests cover a class missing from the order and a class listed twice.
 */
#include "frame/save/SaveOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/save/SaveProcessor.h"

namespace SaveSystem {
namespace {

using CallLog = std::vector<std::string>;

class MemoryStorage final : public IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    Json Load() override { return Json::object(); }
    std::error_code Save(Json state) override {
        Saved = std::move(state);
        return {};
    }
    // Written on the save thread; read after WaitForWrites.
    Json Saved;
};

// One class per key, since the order goes by class.
template <char Key>
class Handler final : public ISaveHandler, public IPostSaveHandler {
public:
    explicit Handler(CallLog& calls) : m_Calls(calls) {}
    // The member's name is the handler's letter, so the order of members in the saved object shows
    // the order of the Save calls.
    void Save(IWriteValueContainer& container) override { container.SetValue(std::string(1, Key), 1); }
    void Load(const IReadValueContainer&) override { m_Calls.push_back(std::string(1, Key) + ".Load"); }
    void Restart(const RestartSettings&) override { m_Calls.push_back(std::string(1, Key) + ".Restart"); }
    void OnLoaded() override { m_Calls.push_back(std::string(1, Key) + ".OnLoaded"); }
    // Not logged, so the expected list ends with the Restart calls.
    void OnRestarted() override {}

private:
    CallLog& m_Calls;
};

using A = Handler<'A'>;
using B = Handler<'B'>;
using C = Handler<'C'>;

class SaveOrderTest : public ::testing::Test {
protected:
    // Added in another order than the one the processor follows.
    void AddAll() {
        // Each object is added through both interfaces below, and the two lists then follow
        // different orders.
        auto a = std::make_shared<A>(calls);
        auto b = std::make_shared<B>(calls);
        auto c = std::make_shared<C>(calls);
        // With the places B 0, A 1, C 2 the processor's list grows as C, then A C, then B A C.
        for (const std::shared_ptr<ISaveHandler>& handler :
             std::vector<std::shared_ptr<ISaveHandler>>{c, a, b}) {
            processor.AddHandler(handler);
        }
        for (const std::shared_ptr<IPostSaveHandler>& handler :
             std::vector<std::shared_ptr<IPostSaveHandler>>{a, c, b}) {
            processor.AddHandler(handler);
        }
    }

    CallLog calls;
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    // Declared after calls and storage, so it is destroyed before them, and its last writes and
    // its handlers still find both.
    SaveProcessor processor{std::make_shared<VersionInfo>("1.9.3"), storage,
                            std::make_shared<SaveOrder>(SaveOrder::Of<B, A, C>(), SaveOrder::Of<C, B, A>())};
};

TEST_F(SaveOrderTest, HandlersAreCalledInTheOrderWhateverOrderTheyCameIn) {
    AddAll();
    // Besides logging the loads, this marks the processor loaded; without it the Save below would
    // return without writing.
    processor.Load(Json::object());
    processor.Restart(RestartSettings{});
    EXPECT_EQ(calls, (CallLog{"B.Load", "A.Load", "C.Load", "C.OnLoaded", "B.OnLoaded", "A.OnLoaded",
                              "B.Restart", "A.Restart", "C.Restart"}));

    processor.Save();
    processor.WaitForWrites();
    std::vector<std::string> members;
    for (const auto& member : storage->Saved.items()) {
        members.push_back(member.key());
    }
    EXPECT_EQ(members, (std::vector<std::string>{"B", "A", "C", "Version"}));
}

TEST_F(SaveOrderTest, AHandlerTheOrderDoesNotListIsRefused) {
    // The class implements both interfaces, so the cast picks the AddHandler overload; each one
    // looks in its own list and must refuse on its own.
    EXPECT_THROW(
        processor.AddHandler(std::static_pointer_cast<ISaveHandler>(std::make_shared<Handler<'D'>>(calls))),
        std::invalid_argument);
    EXPECT_THROW(processor.AddHandler(
                     std::static_pointer_cast<IPostSaveHandler>(std::make_shared<Handler<'D'>>(calls))),
                 std::invalid_argument);
}

TEST(SaveOrderListTest, AClassListedTwiceIsAnError) {
    // The repeated class is refused while the order is being built, before a processor could use
    // it.
    EXPECT_THROW(SaveOrder(SaveOrder::Of<A, B, A>(), {}), std::invalid_argument);
    EXPECT_THROW(SaveOrder({}, SaveOrder::Of<C, C>()), std::invalid_argument);
}

}  // namespace
}  // namespace SaveSystem
