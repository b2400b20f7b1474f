set(TESSERA_SOURCES
  Component.cpp Component.h
  FrameDriver.cpp FrameDriver.h
  GameObject.cpp GameObject.h
  Handle.h
  Runtime.h
  Scene.cpp Scene.h
  SceneServices.h
  TemplateRegistry.cpp TemplateRegistry.h
  Transform.cpp Transform.h
)
