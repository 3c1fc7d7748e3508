/*
 * Binds the glossary interface of the text providers to a single Glossary, shared by those that
 * resolve it.
 */
#include "ui/items/cells/texts/TextProviderBehaviourInstaller.h"

#include "ui/items/cells/texts/Glossary.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"

namespace ItemsView {

void TextProviderBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<TextProviderBehaviour::IGlossary>().To<Glossary>().AsSingle();
}

}  // namespace ItemsView
