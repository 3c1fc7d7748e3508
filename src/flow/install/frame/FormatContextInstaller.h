#pragma once

#include "di/Container.h"

namespace ProjectConfig {

// Translations, languages with the language list's templates, and the format context.
class FormatContextInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
