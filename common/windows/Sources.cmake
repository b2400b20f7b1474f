set(TESSERA_SOURCES
  BaseView.cpp BaseView.h BaseWindowModel.h GUILayer.h GUILayerHolder.cpp GUILayerHolder.h IBaseView.h IEscapeHandle.h IUIRoot.h IWindow.h
  UIAggregator.h UILayer.h UIManager.cpp UIManager.h Window.cpp Window.h WindowResult.h WindowType.h)
