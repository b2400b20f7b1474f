/*
 * Adds a LocalizedItem to a label's object, handing it the shared locale service and routine
 * runner.
 */
#include "game/locale/TextLocalizer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::Locale {

LocalizedItem& TextLocalizer::Localize(Engine::Label& label, std::string id, std::vector<std::string> values) const {
    auto& item = label.GetGameObject().AddComponent<LocalizedItem>(*_locale, _routines, std::move(id));
    // The constructor takes no values, so they follow here, and SetValues shows the text.
    if (!values.empty()) {
        item.SetValues(std::move(values));
    }
    return item;
}

}  // namespace Tessera::Locale
