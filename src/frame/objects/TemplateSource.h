#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

namespace ProjectUtils {

// A dialog among a feature's templates: the name it is opened by and its panel's template path.
// A life in hard mode opens the panel at HardModePath instead, when there is one.
struct DialogTemplate {
    std::string_view Name;
    std::string_view Path;
    std::string_view HardModePath = {};
};

// One template file of a feature: the templates it registers and the dialogs among them.
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    virtual void Register(engine::Templates& templates) const = 0;
    virtual std::span<const DialogTemplate> Dialogs() const = 0;
};

namespace detail {
template <class T>
concept HasDialogs = requires {
    std::span<const DialogTemplate>(T::Dialogs);
};
}  // namespace detail

// The source of a template file's type: its static Register(engine::Templates&) and, when it
// builds dialogs, its static constexpr DialogTemplate Dialogs[].
template <class T>
class TemplateSource final : public ITemplateSource {
public:
    void Register(engine::Templates& templates) const override { T::Register(templates); }
    std::span<const DialogTemplate> Dialogs() const override {
        if constexpr (detail::HasDialogs<T>) {
            return T::Dialogs;
        } else {
            return {};
        }
    }
};

// The one line a feature's installer gives each of its template files.
template <class T>
void BindTemplates(di::Container& container) {
    container.Bind<ITemplateSource>().To<TemplateSource<T>>().AsSingle();
}

// The dialogs of every bound template source, in binding order.
std::vector<DialogTemplate> BoundDialogs(di::Container& container);

// Registers every bound template source once, in binding order (a later source's path replaces an
// earlier one's). Bound single and non-lazy ahead of the features, so start-up registers them
// before the first scene; without an engine there is nothing to register with.
class TemplateSourcesInstaller {
public:
    using Inject = di::Deps<di::Optional<engine::Engine>, std::vector<std::shared_ptr<ITemplateSource>>>;

    TemplateSourcesInstaller(di::Optional<engine::Engine> engine,
                             const std::vector<std::shared_ptr<ITemplateSource>>& sources);
};

}  // namespace ProjectUtils
