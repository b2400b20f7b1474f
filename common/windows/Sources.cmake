set(TESSERA_SOURCES BaseWindowModel.h GUILayer.h IWindow.h WindowResult.h WindowType.h)
