set(TESSERA_SOURCES
  CameraTests.cpp
  ParticleSystemTests.cpp
  SpriteRendererTests.cpp
  SvgDocumentTests.cpp
)
