#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/Inventory.h"
#include "core/payments/PurchaseSources.h"
#include "di/Deps.h"

namespace GameCore {

// Whether the feature with the tag is open to the player.
class IGuard {
public:
    virtual ~IGuard() = default;
    virtual const std::string& Tag() const = 0;
    virtual bool IsAvailable() const = 0;
};

// The one registry the screens ask by tag. Guards answer from the live model every time.
class Guard {
public:
    // A guard already registered under the tag is replaced: the later one answers.
    void Set(std::shared_ptr<const IGuard> guard);
    // False for a tag no guard has.
    bool IsAvailable(std::string_view tag) const;

private:
    std::map<std::string, std::shared_ptr<const IGuard>, std::less<>> m_Guards;
};

// Always open.
class GuardStub final : public IGuard {
public:
    explicit GuardStub(std::string tag) : m_Tag(std::move(tag)) {}

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return true; }

private:
    std::string m_Tag;
};

// Open once an item of the section's category is held at a level above 0 (a course in progress
// does not count); a guard tagged "Job" opens with the first job of this life.
class InventoryGuard final : public IGuard {
public:
    InventoryGuard(std::string tag, std::shared_ptr<const BestJobInfo> jobInfo,
                   std::shared_ptr<const Inventory> inventory, std::string section);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

private:
    std::string m_Tag;
    std::shared_ptr<const BestJobInfo> m_JobInfo;
    std::shared_ptr<const Inventory> m_Inventory;
    std::string m_Section;
};

// Open once the first business is bought; never without the businesses.
class BusinessGuard final : public IGuard {
public:
    BusinessGuard(std::string tag, std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

    static bool IsFirstBusinessBought(const PaymentsSystem::IBusinessManager* businessManager);

private:
    std::string m_Tag;
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_BusinessManager;
};

// A tag and the job that opens it, with the job's row in the job table looked up once.
struct JobGuardInfo {
    // The order of a job the table does not have: never reached.
    static constexpr std::uint32_t UnknownJobOrder = 0xFFFFFFFFu;

    JobGuardInfo(std::string tag, const CoreItems::JobLibrary& library, std::string jobName);

    std::string Tag;
    std::string JobName;
    std::uint32_t JobOrder;
};

// Open once this life's best job is the info's job or a later one; else a tag naming an item
// category opens while an item of it is held, and "Business" opens with the first business.
class JobGuard final : public IGuard {
public:
    JobGuard(JobGuardInfo guardInfo, std::shared_ptr<const BestJobInfo> jobInfo,
             std::shared_ptr<const Inventory> inventory,
             std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager);

    const std::string& Tag() const override { return m_GuardInfo.Tag; }
    bool IsAvailable() const override;
    const JobGuardInfo& GetGuardInfo() const { return m_GuardInfo; }

private:
    JobGuardInfo m_GuardInfo;
    std::shared_ptr<const BestJobInfo> m_JobInfo;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_BusinessManager;
};

}  // namespace GameCore
