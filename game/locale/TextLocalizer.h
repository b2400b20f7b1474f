#pragma once

#include "common/routines/IRoutineRunner.h"
#include "engine/scene/Handle.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Label;
}

namespace Tessera::Locale {

class LocaleService;
class LocalizedItem;

// What a template needs to show texts by id: it puts a LocalizedItem beside
// a text control. Cheap to copy; the service must outlive every item made.
class TextLocalizer final {
public:
    TextLocalizer(LocaleService& locale, Engine::Handle<Common::IRoutineRunner> routines)
        : _locale(&locale), _routines(std::move(routines)) {}

    // The item that shows the id's text (with its values) on the label from now on; with no id
    // yet, the window names it later (LocalizedItem::SetKey).
    LocalizedItem& Localize(Engine::Label& label, std::string id = {}, std::vector<std::string> values = {}) const;

private:
    LocaleService* _locale;
    Engine::Handle<Common::IRoutineRunner> _routines;
};

}  // namespace Tessera::Locale
