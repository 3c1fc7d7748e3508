/*
 * Links taking a job to opening the rating dialog. The nested processor watches items of one
 * category, and when the target job is activated with no periods recorded it asks the task dialog
 * manager to open the prompt.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IExperience.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "shell/tasks/TaskDialogManager.h"

namespace DialogPanel::RateUs {

// The rating prompt, queued the first time in a life that the character takes its job.
class RateUsInstaller final : public di::IInstaller {
public:
    // Compared with the whole item name, so "AdditionalJob1.2" does not match.
    static constexpr std::string_view TargetJobName = "AdditionalJob1.3";
    // Must equal the dialog name listed in RateUsTemplates::Dialogs.
    static constexpr std::string_view RateUsDialogName = "RateUs";

    // Queues the prompt when the job is taken with no month in it yet.
    class RateUsTriggerItemsProcessor final : public GameCore::ICategoryItemsProcessor {
    public:
        using Inject = di::Deps<GameTasks::TaskDialogManager, GameCore::IExperience>;
        RateUsTriggerItemsProcessor(std::shared_ptr<GameTasks::TaskDialogManager> dialogs,
                                    std::shared_ptr<GameCore::IExperience> experience)
            : m_DialogManager(std::move(dialogs)), m_Experience(std::move(experience)) {}

        const std::string& Category() const override { return m_Category; }
        void Activate(const GameCore::ItemPtr& item) override {
            // The null check comes first because both later conditions read the item. Experience
            // is asked only about the target job.
            if (item && item->Name() == TargetJobName && m_Experience->GetPeriods(item->Name()) == 0) {
                m_DialogManager->Open(std::string(RateUsDialogName));
            }
        }
        void Deactivate(const GameCore::ItemPtr&) override {}
        // Restoring a job queues nothing; only Activate does.
        void Restore(const GameCore::ItemPtr&) override {}

    private:
        std::shared_ptr<GameTasks::TaskDialogManager> m_DialogManager;
        std::shared_ptr<GameCore::IExperience> m_Experience;
        // A member, because Category returns a reference to it.
        std::string m_Category = "Job";
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace DialogPanel::RateUs
