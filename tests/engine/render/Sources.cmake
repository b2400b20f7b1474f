set(TESSERA_SOURCES
  CameraTests.cpp
  DrawListDiffTests.cpp
  ParticleSystemTests.cpp
  SoftwareCompositorTests.cpp
  SpriteRendererTests.cpp
  SvgDocumentTests.cpp
)
