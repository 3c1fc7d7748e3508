/*
 * Builds an AnalyticController from services resolved out of a container, while the installer
 * itself binds nothing. The sender, worker, data folder, device info and both clocks must already
 * be registered there; the version and identifier come from ApplicationInfo::Current().
 */
#include "analytics/publisher/BrimbleAnalyticsInstaller.h"

#include "analytics/publisher/MessageSerializer.h"
#include "platform/ApplicationInfo.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"

namespace Common::BrimbleAnalytics {

void BrimbleAnalyticsInstaller::InstallBindings(di::Container& container) {
    // Nothing: the library is present but inactive in this game.
}

std::shared_ptr<AnalyticController> BrimbleAnalyticsInstaller::CreateAnalyticController(
    di::Container& context) {
    auto sender = context.Resolve<IBrimbleSender>();
    auto runner = std::make_shared<BrimbleTaskRunnerAdapter>(context.Resolve<ProjectUtils::Worker>());
    const auto folder = context.Resolve<platform::DataFolder>();
    auto serializer = std::make_shared<MessageSerializer>(folder->Path());
    const auto device = context.Resolve<platform::DeviceInfo>();
    auto uid = std::make_shared<UidController>(device->DeviceId);
    const auto application = platform::ApplicationInfo::Current();
    // Filled by position, so the order must follow the fields of BrimbleDevice. The empty braces
    // leave InstallSource empty.
    BrimbleDevice stamped{application.Version,
                          application.Identifier,
                          {},
                          device->DeviceName,
                          device->OperatingSystem,
                          device->Language,
                          platform::ScreenConfiguration::StandIn(),
                          std::make_shared<platform::AdvertisingIdStandIn>(),
                          context.Resolve<platform::ILocalClock>(),
                          context.Resolve<platform::IRealClock>()};
    // The queue limit comes before the chunk size. Both are int32, so a swap would compile and
    // give chunks of 10000.
    return std::make_shared<AnalyticController>(std::move(sender), std::move(runner), std::move(serializer),
                                                std::move(uid), MaxUnsentMessages, EventsInChunk,
                                                std::move(stamped));
}

}  // namespace Common::BrimbleAnalytics
