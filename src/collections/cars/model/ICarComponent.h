#pragma once

#include <vector>

#include "collections/cars/catalogue/Item.h"
#include "engine/GameObject.h"

namespace GameCollection {

// A part of a car screen that shows one car; the screen hands it over with CarComponents.
class ICarComponent {
public:
    virtual ~ICarComponent() = default;
    // Null for no car.
    virtual void SetItem(const ItemPtr& item) = 0;
};

struct CarComponents {
    // Every car component of the object and below it, inactive ones too, gets the car.
    static void SetItem(engine::GameObject& object, const ItemPtr& item) {
        for (ICarComponent* component : object.GetComponentsInChildren<ICarComponent>(true)) {
            component->SetItem(item);
        }
    }
};

}  // namespace GameCollection
