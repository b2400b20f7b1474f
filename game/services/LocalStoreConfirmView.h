#pragma once

#include "common/windows/IEscapeHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Tessera {

// The local store's confirmation of a purchase, over a dimmed screen that
// takes every touch: what is bought, its price, a note on what this store is,
// and the two answers.
class LocalStoreConfirmView final : public Engine::Component, public Common::IEscapeHandle {
public:
    struct Parts {
        Engine::Label* Title = nullptr;
        Engine::Label* Text = nullptr;
        Engine::Label* Price = nullptr;
        Engine::Label* Note = nullptr;
        Engine::Button* Buy = nullptr;
        Engine::Label* BuyCaption = nullptr;
        Engine::Button* Cancel = nullptr;
        Engine::Label* CancelCaption = nullptr;
    };

    Engine::Event<> BuyClicked;
    Engine::Event<> CancelClicked;

    // The back key answers Cancel.
    bool EscapeClick() override;

    // The template's parts; all of them belong to the view's object tree.
    void Setup(const Parts& parts);
    void SetContent(const std::string& title, const std::string& text, const std::string& price, const std::string& note,
                    const std::string& buyCaption, const std::string& cancelCaption);

private:
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Label> _price;
    Engine::Handle<Engine::Label> _note;
    Engine::Handle<Engine::Label> _buyCaption;
    Engine::Handle<Engine::Label> _cancelCaption;
    Engine::Subscription _buyClicked;
    Engine::Subscription _cancelClicked;
};

}  // namespace Tessera
