// The geo server's reply comes from the network and decides the US-only reports: any body must
// give none or a code, a code only from a reply of Status 0, and a code the region keeps must
// come back unchanged from the save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ReplyStatus.h"
#include "frame/save/ValueContainers.h"
#include "online/region/RegionLoader.h"
#include "online/region/RegionManager.h"
#include "online/region/RegionSaver.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> code = ProjectUtils::RegionLoader::ReadCountryCode(body);
    if (code && !HasStatusZero(body)) {
        __builtin_trap();
    }

    auto loader = std::make_shared<ProjectUtils::RegionLoader>(std::make_shared<ReplyingTransport>(body),
                                                               "http://127.0.0.1/geoip", 10);
    auto manager = std::make_shared<ProjectUtils::RegionManager>(loader, "DE");
    bool done = false;
    manager->LoadIPBasedRegion([&] { done = true; });
    const bool learned = code && !code->empty();
    if (!done || manager->IsIPBased() != learned || (learned && manager->GetRegion() != *code)) {
        __builtin_trap();
    }

    SaveSystem::JsonWriteValueContainer saved;
    ProjectUtils::RegionSaver(manager).Save(saved);
    const SaveSystem::Json root = saved.GetRoot();
    auto restored = std::make_shared<ProjectUtils::RegionManager>(loader, "DE");
    ProjectUtils::RegionSaver(restored).Load(SaveSystem::JsonReadValueContainer(root));
    if (restored->GetIPBasedRegion() != manager->GetIPBasedRegion()) {
        __builtin_trap();
    }
    return 0;
}
