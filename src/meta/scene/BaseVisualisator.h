#pragma once

#include <memory>
#include <string>

#include "engine/Vector2.h"
#include "meta/quests/IQuestVisualisator.h"
#include "meta/scene/CooldownsPool.h"

namespace Meta::UI {

// A quest's look: busy from the start of SetGrade until its picture is in place, and the
// countdown panel over it while its grade cools.
class BaseVisualisator : public Meta::RocketLogic::IQuestVisualisator {
public:
    explicit BaseVisualisator(std::shared_ptr<CooldownsPool> pool = nullptr) : m_Pool(std::move(pool)) {}

    ServerCooldown::Notice<>& OnStart() { return m_OnStart; }
    ServerCooldown::Notice<>& OnComplete() override { return m_OnComplete; }
    bool IsActive() const { return m_IsActive; }
    const std::string& GradeKey() const { return m_GradeKey; }
    virtual engine::Vector2 HammerPosition() const = 0;

    void StartCooldown(platform::TimeSpan duration, double fill) override;
    void UpdateCooldown(platform::TimeSpan timeLeft) override;
    void SetAsDisconnected() override;
    void StopCooldown() override;

    CooldownPanel* Panel() const { return m_Panel; }

protected:
    void SetActive(bool value);
    void SetGradeKey(std::string key) { m_GradeKey = std::move(key); }

private:
    std::shared_ptr<CooldownsPool> m_Pool;
    CooldownPanel* m_Panel = nullptr;
    std::string m_GradeKey;
    bool m_IsActive = false;
    ServerCooldown::Notice<> m_OnStart;
    ServerCooldown::Notice<> m_OnComplete;
};

}  // namespace Meta::UI
