/*
 * Turns table rows into services in one pass from top to bottom. Read offers a row to ReadItem
 * first and, if refused, to ReadEffect; a row refused by both makes the result false, but reading
 * goes on. The current effect, category and section carry over from row to row, so row order
 * matters, and Read resets them so that a second call starts clean.
 */
#include "collections/welfare/catalogue/ItemsReader.h"

#include <cstdint>
#include <utility>

#include "collections/welfare/catalogue/Keys.h"
#include "values/CSVHelper.h"

namespace WelfareItems {

using ProjectUtils::CSVHelper;

ItemsReader::ItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table) : m_Table(std::move(table)) {}

std::vector<ItemPtr> ItemsReader::Read() {
    std::vector<ItemPtr> items;
    Read(items);
    return items;
}

bool ItemsReader::Read(std::vector<ItemPtr>& items) {
    m_CurrentEffect = nullptr;
    m_CurrentCategory.reset();
    m_CurrentSection.reset();
    m_AllItemsRead = true;
    // A missing table counts as read whole with no services; a caller that must refuse it has to
    // test for it first.
    if (!m_Table) {
        return true;
    }
    for (const ProjectUtils::CSVTable::Row& row : *m_Table) {
        if (!ReadItem(row, items) && !ReadEffect(row)) {
            m_AllItemsRead = false;
        }
    }
    return m_AllItemsRead;
}

bool ItemsReader::ReadItem(const ProjectUtils::CSVTable::Row& row, std::vector<ItemPtr>& items) {
    std::string name;
    std::string section;
    std::string category;
    std::uint32_t cooldown = 0;
    std::uint32_t cost = 0;
    std::uint32_t age = 0;
    double effect = 0.0;
    if (!CSVHelper::Read(row, Keys::Name, name) ||
        !CSVHelper::Read(row, Keys::Section, section, m_CurrentSection.value_or(std::string())) ||
        !CSVHelper::Read(row, Keys::Category, category, m_CurrentCategory.value_or(std::string())) ||
        !CSVHelper::Read(row, Keys::Cooldown, cooldown) || !CSVHelper::Read(row, Keys::Cost, cost) ||
        !CSVHelper::Read(row, Keys::Age, age) || !CSVHelper::Read(row, Keys::Effect, effect)) {
        return false;
    }
    // The carried state changes only after every cell has read, so a refused row leaves no section
    // or category behind to repeat. Both strings are copied here before the item takes them by
    // move.
    m_CurrentEffect = std::make_shared<Effect>(age, effect);
    m_CurrentCategory = category;
    m_CurrentSection = section;
    items.push_back(std::make_shared<Item>(std::move(name), std::move(category), std::move(section),
                                           ProjectUtils::BigNumber(static_cast<double>(cost)), cooldown,
                                           m_CurrentEffect));
    return true;
}

bool ItemsReader::ReadEffect(const ProjectUtils::CSVTable::Row& row) {
    std::string name;
    std::uint32_t age = 0;
    double effect = 0.0;
    // A readable name refuses the row: a service with a bad cost must be reported as dropped, not
    // taken as a point of the service above.
    if (m_CurrentEffect == nullptr || CSVHelper::Read(row, Keys::Name, name) ||
        !CSVHelper::Read(row, Keys::Age, age) || !CSVHelper::Read(row, Keys::Effect, effect)) {
        return false;
    }
    m_CurrentEffect->Add(age, effect);
    return true;
}

}  // namespace WelfareItems
