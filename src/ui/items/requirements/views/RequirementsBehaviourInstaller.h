/*
 * Declares the installer of the requirement icons' sprite source, together with the folder name
 * its atlas is built on.
 */
#pragma once

#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace RequirementsView {

class RequirementsBehaviourInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "RequirementsIcons";
    void InstallBindings(di::Container& container) override;
};

}  // namespace RequirementsView
