set(TESSERA_SOURCES
  AcceleratedRendererProbe.cpp AcceleratedRendererProbe.h
  Gallery.cpp Gallery.h
  Host.cpp Host.h
  Presentation.cpp Presentation.h
  RendererChoice.h
  RendererMemory.cpp RendererMemory.h
  RendererSelection.cpp RendererSelection.h
  SdlClipboard.cpp SdlClipboard.h
  SdlImageDecoder.cpp SdlImageDecoder.h
  SdlPlatform.cpp SdlPlatform.h
  SdlRenderBackend.cpp SdlRenderBackend.h
  SdlSystemLocale.cpp SdlSystemLocale.h
  SdlSystemInfo.cpp SdlSystemInfo.h
)
