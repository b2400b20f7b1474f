#pragma once

#include "engine/core/IMessagePublisher.h"
#include "engine/core/IMessageReceiver.h"

namespace Common {

class GUILayerHolder;
class IResourcesManager;
class IUIRoot;

// What every window gets at construction: the bus, the root of the user
// interface, the resources and the layers. Built once by the composition
// root; everything in it outlives the windows.
class UIAggregator final {
public:
    UIAggregator(Engine::IMessagePublisher& messagePublisher, Engine::IMessageReceiver& messageReceiver, IUIRoot& uiRoot,
                 IResourcesManager& resourcesManager, GUILayerHolder& guiLayerHolder)
        : _messagePublisher(messagePublisher),
          _messageReceiver(messageReceiver),
          _uiRoot(uiRoot),
          _resourcesManager(resourcesManager),
          _guiLayerHolder(guiLayerHolder) {}

    Engine::IMessagePublisher& MessagePublisher() const { return _messagePublisher; }
    Engine::IMessageReceiver& MessageReceiver() const { return _messageReceiver; }
    IUIRoot& UIRoot() const { return _uiRoot; }
    IResourcesManager& ResourcesManager() const { return _resourcesManager; }
    GUILayerHolder& GuiLayerHolder() const { return _guiLayerHolder; }

private:
    Engine::IMessagePublisher& _messagePublisher;
    Engine::IMessageReceiver& _messageReceiver;
    IUIRoot& _uiRoot;
    IResourcesManager& _resourcesManager;
    GUILayerHolder& _guiLayerHolder;
};

}  // namespace Common
