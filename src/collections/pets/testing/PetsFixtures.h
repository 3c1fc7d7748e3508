/*
 * Gives tests a small working pets model and a log of what it grants. PetsWorld wires a
 * collection, a dispatcher and an activator around one fake clock, and registers a
 * RecordingPetsHandler, whose Calls list then grows by one line per grant in the order they
 * arrive.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/PetsInstaller.h"
#include "collections/pets/model/Lock.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "collections/pets/model/PetsDispatcher.h"
#include "util/time/testing/FakeServerTime.h"

namespace PetsSystem::Testing {

// Every grant the dispatcher passes on, as "Cat 2 ConsumableIAP" or "skin Dog DogPolice Ads".
class RecordingPetsHandler final : public IPetsHandler {
public:
    void OnPetCollected(const std::string& name, std::uint32_t level, SourceType source) override {
        Calls.push_back(name + " " + std::to_string(level) + " " + std::string(SourceTypeName(source)));
    }
    void OnSkinCollected(const std::string& petName, const std::string& skin, SourceType source) override {
        Calls.push_back("skin " + petName + " " + skin + " " + std::string(SourceTypeName(source)));
    }
    std::vector<std::string> Calls;
};

// 2024-01-01 10:00 UTC.
inline constexpr std::int64_t MorningStamp = 1'704'103'200;

// The installer's six pets on a server clock the test sets, with a handler that records.
struct PetsWorld {
    // The members below are initialised before this body runs, so both the dispatcher and the
    // handler exist by now.
    PetsWorld() { Dispatcher->AddHandler(Handler); }

    // Members are initialised in the order they are declared: Time has to stay above Collection,
    // and Collection and Dispatcher above Activator, since each is passed to the later one.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(MorningStamp);
    std::shared_ptr<PetsCollection> Collection =
        std::make_shared<PetsCollection>(PetsInstaller::CreatePets(Time));
    std::shared_ptr<PetsDispatcher> Dispatcher = std::make_shared<PetsDispatcher>();
    std::shared_ptr<RecordingPetsHandler> Handler = std::make_shared<RecordingPetsHandler>();
    std::shared_ptr<PetsActivator> Activator =
        std::make_shared<PetsActivator>(Collection, Dispatcher, nullptr);
    std::shared_ptr<Lock> PetsLock = std::make_shared<Lock>();

    // The name must belong to a pet in the collection, as the result of GetPet is dereferenced
    // directly.
    Pet& PetOf(const std::string& name) const { return *Collection->GetPet(name); }
};

}  // namespace PetsSystem::Testing
