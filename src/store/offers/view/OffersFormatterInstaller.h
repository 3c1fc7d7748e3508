#pragma once

#include <memory>
#include <string_view>

#include "core/queries/NextJobDetector.h"
#include "core/welfare/LifeTime.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "util/text/FormatArg.h"

namespace ProjectConfig {

// The offers' titles and details: one text formatter with the table of keys by offer or content.
class OffersFormatterInstaller final : public di::IInstaller {
public:
    // The arguments an offer's details may name beside "Discount".
    class FormatArgs {
    public:
        FormatArgs(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                   std::shared_ptr<const GameCore::LifeTime> lifeTime)
            : m_NextJob(std::move(nextJob)), m_LifeTime(std::move(lifeTime)) {}
        // "YearsLeft" and "Experience" as durations; nothing for any other name.
        TextUtils::FormatArg Get(std::string_view name) const;

    private:
        std::shared_ptr<const GameCore::NextJobDetector> m_NextJob;
        std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
