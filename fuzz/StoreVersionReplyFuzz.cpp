// The store-version replies come from the network and decide whether interstitials may show: any
// body must give no version or one of a reply that was read, never a crash, and a version read
// from it must come back unchanged from the save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ads/gate/StoreVersionLoaders.h"
#include "ads/gate/StoreVersionStateSaver.h"
#include "ads/gate/VersionManager.h"
#include "engine/Time.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/save/ValueContainers.h"
#include "platform/web/WebTransport.h"

namespace {

// Answers every request at once with the body under test.
class ReplyingTransport final : public platform::IWebTransport {
public:
    explicit ReplyingTransport(std::string body) : m_Body(std::move(body)) {}
    platform::WebTransferId Send(platform::WebTransfer transfer, Completion completion) override {
        platform::WebTransferResult result{platform::WebTransferOutcome::Completed, 200, m_Body, {}};
        result.Reply = transfer.ReadReply(result);
        completion(std::move(result));
        return 1;
    }
    void Cancel(platform::WebTransferId) override {}

private:
    std::string m_Body;
};

void Load(Ads::IStoreVersionLoader& loader) {
    engine::Time time;
    engine::RoutineRunner runner(time);
    runner.Start(loader.Load(), nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        runner.ResumeFrame();
    }
}

void Check(Ads::IStoreVersionLoader& loader, const std::string& body) {
    Load(loader);
    const std::string version = loader.GetVersion();
    if (!version.empty() && !loader.IsLoaded()) {
        __builtin_trap();
    }
    auto versions = std::make_shared<Ads::VersionManager>("1.9.3");
    versions->SetIgnoreStoreVersion(false);
    versions->SetStoreVersion(version);
    versions->CouldShowInterstitials();
    SaveSystem::JsonWriteValueContainer saved;
    Ads::StoreVersionStateSaver(versions).Save(saved);
    const SaveSystem::Json root = saved.GetRoot();
    auto restored = std::make_shared<Ads::VersionManager>("1.9.3");
    Ads::StoreVersionStateSaver(restored).Load(SaveSystem::JsonReadValueContainer(root));
    if (restored->StoreVersion() != versions->StoreVersion()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto transport = std::make_shared<ReplyingTransport>(body);
    Ads::IOSStoreVersionLoader lookup(transport, "http://127.0.0.1", "com.kelvashor.lifesim");
    Check(lookup, body);
    Ads::CustomStoreVersionLoader custom(transport, "http://127.0.0.1/store-version",
                                         "com.kelvashor.lifesim");
    Check(custom, body);
    return 0;
}
