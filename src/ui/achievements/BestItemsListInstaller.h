/*
 * Holds the paths of the cell template and the icons, and wraps the general object factory in a
 * type of its own that the list can ask for. InstallBindings puts that wrapper and the list's
 * other objects into the container.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"

// Makes the list's cells; the list's templates.
class BestItemsListInstaller final : public di::IInstaller {
public:
    // A list's m_Tag is joined on without a separator: the tag "Small" gives
    // "Prefabs/AchievementsItemSmall".
    static constexpr std::string_view ItemResourcesPath = "Prefabs/AchievementsItem";
    // No trailing slash, since the atlas adds one.
    static constexpr std::string_view IconsResourcesPath = "Icons";

    class ItemsFactory {
    public:
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : m_Factory(std::move(factory)) {}
        // Passes on the general factory's result, which the list checks for null.
        engine::GameObject* Create(std::string_view path, engine::GameObject* parent) const {
            return m_Factory->Create(path, parent);
        }

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};
