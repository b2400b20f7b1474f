set(TESSERA_SOURCES
  CameraTests.cpp
  ParticleSystemTests.cpp
  SoftwareCompositorTests.cpp
  SpriteRendererTests.cpp
  SvgDocumentTests.cpp
)
