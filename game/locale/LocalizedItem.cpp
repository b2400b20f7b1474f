/*
 * Keeps a label showing the text of an id, filled with values and wrapped in a format, and evens
 * out font sizes within a group of labels. Changes of key, values, format or language all meet in
 * ShowText, which sets the label and then asks for the group's sizes to be shared again. One item
 * owns the group and holds the recorded sizes; the linked items only point back to it. The sharing
 * runs as a routine one frame later, and a newer request replaces one still waiting.
 */
#include "game/locale/LocalizedItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/locale/LocaleService.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

namespace Tessera::Locale {

std::string LocalizedItem::Compose(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no value.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            std::size_t index = 0;
            const char* first = format.data() + i + 1;
            // Without a closing brace the range is empty, so the number parse fails and the brace
            // is copied as plain text.
            const char* last = close == std::string_view::npos ? first : format.data() + close;
            const auto [stop, error] = std::from_chars(first, last, index);
            // The digits must fill the braces: "{1}" is replaced, while "{1:N}" or "{ 1}" stays as
            // written. Inserted values are not scanned again, so braces inside them survive.
            if (close != std::string_view::npos && error == std::errc() && stop == last && index < values.size()) {
                out += values[index];
                i = close;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

LocalizedItem::LocalizedItem(LocaleService& locale, Engine::Handle<Common::IRoutineRunner> routines, std::string stringId)
    : _locale(locale), _routines(std::move(routines)), _stringId(std::move(stringId)) {}

LocalizedItem::~LocalizedItem() {
    StopEqualisation();
}

LocalizedItem* LocalizedItem::Of(const Engine::Label& label) {
    return label.GetGameObject().GetComponent<LocalizedItem>();
}

void LocalizedItem::SetKey(std::string key) {
    _stringId = std::move(key);
    ShowText();
}

void LocalizedItem::SetKey(std::string key, std::vector<std::string> values) {
    // Values go in before the key, since setting the key shows the text at once and would
    // otherwise pair it with the old values.
    _values = std::move(values);
    SetKey(std::move(key));
}

void LocalizedItem::SetValues(std::vector<std::string> values) {
    _values = std::move(values);
    ShowText();
}

void LocalizedItem::SetFormat(std::string format) {
    _format = std::move(format);
    ShowText();
}

void LocalizedItem::SetLinkedFontSizeItems(std::vector<Engine::Handle<LocalizedItem>> items) {
    _linkedFontSizeItems = std::move(items);
    // While the item is disabled the list is only kept; OnEnable records the sizes later.
    if (IsActiveAndEnabled()) {
        RecordLinkedSizes();
    }
}

void LocalizedItem::UpdateLinkedSizeItems() {
    if (IsActiveAndEnabled() && !_defaultLinkedSizes.empty()) {
        StartEqualisation();
    }
}

std::string LocalizedItem::FormattedText() const {
    std::string text = _locale.GetString(_stringId);
    if (text.empty()) {
        text = Unlocalized;
    }
    // Without values the text skips Compose, so its placeholders and doubled braces stay as
    // written. Text "Level {0}" with value 7 and format "- {0} -" gives "- Level 7 -".
    if (!_values.empty()) {
        text = Compose(text, _values);
    }
    return _format.empty() ? text : Compose(_format, {text});
}

void LocalizedItem::Awake() {
    ShowText();
}

void LocalizedItem::OnEnable() {
    _languageChanged = _locale.OnLanguageChanged.Subscribe([this] { ShowText(); });
    // The language may have changed while the item was disabled and not subscribed, so the text is
    // looked up again.
    ShowText();
    RecordLinkedSizes();
}

void LocalizedItem::OnDisable() {
    _languageChanged.Dispose();
    StopEqualisation();
}

void LocalizedItem::OnDestroy() {
    _languageChanged.Dispose();
    StopEqualisation();
}

Engine::Label* LocalizedItem::TextField() const {
    if (_textField.IsEmpty()) {
        _textField = Engine::HandleOf(GetGameObject().GetComponent<Engine::Label>());
    }
    return _textField.Get();
}

void LocalizedItem::ShowText() {
    if (_stringId.empty()) {
        return;
    }
    if (Engine::Label* label = TextField()) {
        label->SetText(FormattedText());
    }
    if (!_defaultLinkedSizes.empty() && IsActiveAndEnabled()) {
        StartEqualisation();
    }
    // A linked item holds no sizes of its own for the group, so a new text here has to make the
    // owner measure again.
    if (LocalizedItem* owner = _sizeGroupOwner.Get(); owner && owner != this) {
        owner->UpdateLinkedSizeItems();
    }
}

void LocalizedItem::RecordLinkedSizes() {
    if (_linkedFontSizeItems.empty()) {
        return;
    }
    _defaultLinkedSizes.clear();
    if (const Engine::Label* label = TextField()) {
        _defaultLinkedSizes.emplace_back(GetHandle<LocalizedItem>(), MaxFontSizeOf(*label));
    }
    for (const Engine::Handle<LocalizedItem>& item : _linkedFontSizeItems) {
        if (LocalizedItem* linked = item.Get(); linked && linked != this) {
            // An item points to one owner only: if two groups list it, the one recorded last is
            // told of its changes.
            linked->_sizeGroupOwner = GetHandle<LocalizedItem>();
            if (const Engine::Label* label = linked->TextField(); label) {
                _defaultLinkedSizes.emplace_back(item, MaxFontSizeOf(*label));
            }
        }
    }
    StartEqualisation();
}

void LocalizedItem::StartEqualisation() {
    // Several texts changing in one frame, as on a language change, restart the wait each time and
    // end in a single pass.
    StopEqualisation();
    if (Common::IRoutineRunner* routines = _routines.Get()) {
        _equalisation = routines->StartRoutine(EqualiseAfterFrame(GetHandle<LocalizedItem>()));
    }
}

void LocalizedItem::StopEqualisation() {
    if (Common::IRoutineRunner* routines = _routines.Get()) {
        routines->StopRoutine(std::exchange(_equalisation, {}));
    }
}

// Static and given a handle, not this, because the item may be destroyed during the wait; the
// handle then yields null and nothing is done.
Common::Routine LocalizedItem::EqualiseAfterFrame(Engine::Handle<LocalizedItem> item) {
    // A frame for new boxes to be laid out before their texts are measured.
    co_await Common::WaitForNextFrame{};
    if (LocalizedItem* owner = item.Get()) {
        owner->Equalise();
    }
}

// With recorded sizes 40, 36 and 40 that measure 40, 30 and 34, the smallest is 30 and each label
// gets 30. The first loop must finish before the second starts, as the smallest is known only
// then.
void LocalizedItem::Equalise() {
    // Each is measured at its own largest size, so a group can grow back after a shorter text.
    int smallest = INT_MAX;
    for (const auto& [item, size] : _defaultLinkedSizes) {
        if (Engine::Label* label = item ? item->TextField() : nullptr) {
            SetMaxFontSizeOf(*label, size);
            if (const auto layout = label->Measure(); layout && layout->FontSize > 0) {
                smallest = std::min(smallest, layout->FontSize);
            }
        }
    }
    // No label could be measured, so they keep the recorded sizes the first loop gave them.
    if (smallest == INT_MAX) {
        return;
    }
    for (const auto& [item, size] : _defaultLinkedSizes) {
        if (Engine::Label* label = item ? item->TextField() : nullptr) {
            // The minimum keeps a label from growing past its own recorded size, for example one
            // of 20 that gave no measurement in a group that settled on 30.
            SetMaxFontSizeOf(*label, std::min(size, smallest));
        }
    }
}

int LocalizedItem::MaxFontSizeOf(const Engine::Label& label) {
    return label.IsAutoSize() ? label.MaxFontSize() : label.FontSize();
}

// Must choose between limit and fixed size just as MaxFontSizeOf does, or a recorded size would be
// written back to the other setting.
void LocalizedItem::SetMaxFontSizeOf(Engine::Label& label, int size) {
    if (label.IsAutoSize()) {
        label.SetMaxFontSize(size);
    } else {
        label.SetFontSize(size);
    }
}

}  // namespace Tessera::Locale
