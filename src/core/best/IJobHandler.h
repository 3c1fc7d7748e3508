#pragma once

#include <string_view>

namespace GameCore {

// Told of every job taken and of each new best job, in this life and over all lives.
class IJobHandler {
public:
    virtual ~IJobHandler() = default;
    virtual void OnNewJob(std::string_view jobName) = 0;
    virtual void OnNewBestJobInGame(std::string_view jobName) = 0;
    virtual void OnNewBestJobInAllGames(std::string_view jobName) = 0;
};

}  // namespace GameCore
