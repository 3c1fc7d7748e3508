#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/cars/catalogue/ItemsReader.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Keys.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/ValueContainers.h"
#include "util/time/IServerTime.h"
#include "values/CSVTable.h"

namespace GameCollection::Testing {

// A server clock the test moves and switches off.
class ManualServerTime final : public ProjectUtils::IServerTime {
public:
    // Switching Available off changes this answer alone; both time getters go on reporting Now.
    bool IsAvailable() const override { return Available; }
    ProjectUtils::ServerDateTime GetCurrentTime() const override {
        return ProjectUtils::ServerDateTime(
            std::chrono::duration_cast<platform::TimeSpan>(std::chrono::seconds(Now)));
    }
    std::int64_t GetCurrentTimeStamp() const override { return Now; }
    void Advance(std::int64_t seconds) { Now += seconds; }

    bool Available = true;
    // Seconds, on the same scale as a saved StartTimeStamp. The cooldown tests spell this value
    // out in their records, so changing it breaks them.
    std::int64_t Now = 1'767'225'600;
};

// A car list from table rows under the columns Name,Cost,Tickets,Upgrade,Stars,Cooldown.
inline std::vector<ItemPtr> Cars(const std::string& rows, double sellCostMultiplier = 0.5) {
    // The header is added here, so rows holds data lines only, with six comma-separated fields in
    // header order.
    return ItemsReader(std::make_shared<ProjectUtils::CSVTable>(
                           "Name,Cost,Tickets,Upgrade,Stars,Cooldown\n" + rows, ','),
                       sellCostMultiplier)
        .Read();
}

// Three base cars and their upgrades, then a car no upgrade row backs.
inline std::shared_ptr<CarsCollection> SmallCollection() {
    // The fourth field of a base row names its upgraded row. CarsCollectionUpgrade1, for example,
    // costs 5000 coins or 10 tickets and takes 01:00:00, the 3600 seconds the cooldown tests count
    // on.
    return std::make_shared<CarsCollection>(
        Cars("CarsCollection1,1000,5,CarsCollectionUpgrade1,0,00:00:00\n"
             "CarsCollection2,2000,6,CarsCollectionUpgrade2,0,00:00:00\n"
             "CarsCollection3,3000,7,CarsCollectionUpgrade3,0,00:00:00\n"
             "CarsCollectionUpgrade1,5000,10,,2,01:00:00\n"
             "CarsCollectionUpgrade2,6000,11,,3,02:00:00\n"
             "CarsCollectionUpgrade3,7000,12,,4,03:00:00\n"));
}

// Jobs in career order, each with its "Collection" value (0 for none).
inline std::shared_ptr<CoreItems::JobLibrary> Jobs(
    const std::vector<std::pair<std::string, std::uint32_t>>& jobs) {
    std::vector<CoreItems::JobItemPtr> items;
    for (const auto& [name, car] : jobs) {
        auto job = std::make_shared<CoreItems::JobItem>();
        job->Name = name;
        job->Level = 1;
        job->Section = "Main";
        // Zero leaves Requirements at its default instead of storing a requirement for car 0.
        if (car != 0) {
            job->Requirements = CoreItems::RequirementsSet(std::string(CoreItems::Keys::Collection), car);
        }
        items.push_back(std::move(job));
    }
    return std::make_shared<CoreItems::JobLibrary>(items, std::vector<std::string>{"", "Level1"});
}

// What each listener heard, in one shared journal.
class RecordingHandler final : public ICollectionHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}

    void OnCollected(const ItemPtr& item, Source source) override {
        // The source is written as its enum number, so expected journal texts depend on the order
        // of Source.
        m_Journal.push_back(m_Name + " collected " + item->Name() + " " +
                            std::to_string(static_cast<int>(source)));
    }
    void OnSold(const ItemPtr& item) override { m_Journal.push_back(m_Name + " sold " + item->Name()); }

private:
    std::string m_Name;
    // Held by reference so that several handlers can write to one list and show the order they
    // were called in; the list must outlive them.
    std::vector<std::string>& m_Journal;
};

}  // namespace GameCollection::Testing

namespace GameCollection::Testing {

inline SaveSystem::Json SaveOf(SaveSystem::ISaveHandler& handler) {
    SaveSystem::Json root = SaveSystem::Json::object();
    // The container writes into root, so root is filled only once Save has returned.
    SaveSystem::JsonWriteValueContainer container(root);
    handler.Save(container);
    return root;
}

inline void LoadInto(SaveSystem::ISaveHandler& handler, const SaveSystem::Json& root) {
    const SaveSystem::JsonReadValueContainer container(root);
    handler.Load(container);
}

inline SaveSystem::RestartSettings NewLife(bool hardMode, bool bankrupt) {
    SaveSystem::RestartSettings settings;
    settings.HardMode = hardMode;
    settings.Bankrupt = bankrupt;
    return settings;
}

}  // namespace GameCollection::Testing
