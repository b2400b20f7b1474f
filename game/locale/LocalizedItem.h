#pragma once

#include "common/routines/IRoutineRunner.h"
#include "common/routines/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Label;
}

namespace Tessera::Locale {

class LocaleService;

// Shows the text of an id on the text control of its object, and shows it
// again whenever the language changes while the object is enabled. A text
// may take values ({0}, {1}, ... of the looked-up text) and a format around
// it ({0} standing for the text). Texts linked for size (the captions of one
// column of buttons) end up sharing the size of the one that had to shrink
// most, one frame after they are shown, on the routine runner. The service
// must outlive the item.
class LocalizedItem final : public Engine::Component {
public:
    // Shown when an id's text is empty, so the gap is seen and mended.
    static constexpr const char* Unlocalized = "[localize this]";

    // Composite formatting: "{0}", "{1}", ... take the values, "{{" and "}}" are
    // braces. Anything else, an index without a value included, stays as written,
    // so a translation with a stray brace shows itself instead of failing.
    static std::string Compose(std::string_view format, const std::vector<std::string>& values);

    LocalizedItem(LocaleService& locale, Engine::Handle<Common::IRoutineRunner> routines, std::string stringId = {});
    ~LocalizedItem() override;

    // The item beside a text control, null when its template gave it none.
    static LocalizedItem* Of(const Engine::Label& label);

    const std::string& StringId() const { return _stringId; }
    // An empty key shows nothing (the control keeps what it shows).
    void SetKey(std::string key);
    // The key and its values at once, shown once.
    void SetKey(std::string key, std::vector<std::string> values);
    void SetValues(std::vector<std::string> values);
    void SetFormat(std::string format);
    // The other texts that share the smallest fitting size with this one.
    void SetLinkedFontSizeItems(std::vector<Engine::Handle<LocalizedItem>> items);
    // Shares the size again, as after a change of the texts' boxes.
    void UpdateLinkedSizeItems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The text with its values and format, as it is set on the control.
    std::string FormattedText() const;
    void ShowText();
    void RecordLinkedSizes();
    void StartEqualisation();
    void StopEqualisation();
    void Equalise();
    static Common::Routine EqualiseAfterFrame(Engine::Handle<LocalizedItem> item);
    Engine::Label* TextField() const;
    static int MaxFontSizeOf(const Engine::Label& label);
    static void SetMaxFontSizeOf(Engine::Label& label, int size);

    LocaleService& _locale;
    Engine::Handle<Common::IRoutineRunner> _routines;
    std::string _stringId;
    std::string _format;
    std::vector<std::string> _values;
    std::vector<Engine::Handle<LocalizedItem>> _linkedFontSizeItems;
    // Found on first use: a linked item may be asked before its own object woke.
    mutable Engine::Handle<Engine::Label> _textField;
    // This item and its linked ones with the largest size each was given; empty until recorded.
    std::vector<std::pair<Engine::Handle<LocalizedItem>, int>> _defaultLinkedSizes;
    // The item whose group this one belongs to, told when this text changes.
    Engine::Handle<LocalizedItem> _sizeGroupOwner;
    Common::RoutineHandle _equalisation;
    Engine::Subscription _languageChanged;
};

}  // namespace Tessera::Locale
