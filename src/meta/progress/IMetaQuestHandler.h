#pragma once

#include <string_view>

namespace MetaSceneIntegration {

// The rocket's quest events.
class IMetaQuestHandler {
public:
    virtual ~IMetaQuestHandler() = default;
    // A grade was bought and one more quest has a bought grade.
    virtual void DidComplete(std::string_view questId, std::string_view upgradeId) = 0;
    // A grade was bought for a quest that had one.
    virtual void DidRebuild(std::string_view questId, std::string_view upgradeId) = 0;
    virtual void DidFinishCooldown(std::string_view questId, std::string_view upgradeId) = 0;
    virtual void DidFinishMeta() = 0;
};

}  // namespace MetaSceneIntegration
