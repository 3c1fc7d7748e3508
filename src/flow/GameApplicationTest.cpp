#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

struct TearDownOrder {
    std::vector<std::string> Steps;
};

// A service that posts to the engine as it goes, as a web transport does when a transfer ends
// while it stops.
struct PostingService {
    std::shared_ptr<engine::Engine> Engine;
    std::shared_ptr<TearDownOrder> Order;
    ~PostingService() {
        Order->Steps.emplace_back("service");
        Engine->PostToMainThread([] {});
    }
};

class RecordingBehaviour : public engine::Behaviour {
public:
    std::shared_ptr<TearDownOrder> Order;
    void OnDestroy() override { Order->Steps.emplace_back("object"); }
};

// At exit the scene's objects go first, then the containers' services, then the engine they post
// to.
TEST(GameApplicationTest, TearsDownInTheReverseOfBuilding) {
    platform::testing::TempFolder folder;
    auto order = std::make_shared<TearDownOrder>();
    {
        Testing::HeadlessGame game(folder.Path());
        game.Game->Start();
        ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
        di::Container& root = game.Game->GetContexts().Root();
        root.Bind<PostingService>().FromInstance(
            std::make_shared<PostingService>(root.Resolve<engine::Engine>(), order));
        root.Resolve<PostingService>();
        auto* object = game.Engine().GetScenes().GetActiveScene().CreateObject("Probe");
        object->AddComponent<RecordingBehaviour>()->Order = order;
        game.Tick();
    }
    EXPECT_EQ(order->Steps, (std::vector<std::string>{"object", "service"}));
}

}  // namespace
}  // namespace ProjectUtils
