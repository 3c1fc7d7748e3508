/*
 * Declares the installer of the requirements list's line factory, and the factory itself, which
 * only passes a fixed template path and the injected object factory to its base.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/baseviews/ItemsListItemsFactory.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

class RequirementsListBehaviourInstaller final : public di::IInstaller {
public:
    // One line object per requirement, from this template followed by the list's tag.
    class ItemsFactory final : public BaseItemsView::ItemsListItemsFactory<IRequirement> {
    public:
        // Has to equal RequirementItemTemplate::Path, under which the line is registered; the two
        // constants are separate, so change them together.
        static constexpr std::string_view ResourcesPath = "Prefabs/RequirementItem";
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : ItemsListItemsFactory(std::string(ResourcesPath), std::move(factory)) {}
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace RequirementsView
