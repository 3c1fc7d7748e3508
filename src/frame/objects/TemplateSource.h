#pragma once

#include <span>
#include <vector>

#include "di/Container.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/ITemplateSource.h"

namespace ProjectUtils {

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

}  // namespace ProjectUtils
