#pragma once

#include <memory>
#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "values/Assert.h"

namespace PetsSystem {

// Opened by the first partner; kept in the pets' record. No rule reads it yet.
class Lock {
public:
    bool IsUnlocked() const { return m_IsUnlocked; }
    void SetUnlocked(bool unlocked) { m_IsUnlocked = unlocked; }

private:
    bool m_IsUnlocked = false;
};

// Opens the lock when an item of its category is taken.
class Unlocker final : public GameCore::ICategoryItemsProcessor {
public:
    Unlocker(std::shared_ptr<Lock> lock, std::string category)
        : m_Lock(std::move(lock)), m_Category(std::move(category)) {
        DebugUtils::Assert::IsNotNull(m_Lock);
    }

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override {
        if (item && item->Category() == m_Category) {
            m_Lock->SetUnlocked(true);
        }
    }
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<Lock> m_Lock;
    std::string m_Category;
};

}  // namespace PetsSystem
