set(TESSERA_SOURCES
  FontFace.cpp FontFace.h
  FontRegistry.cpp FontRegistry.h
  RichText.cpp RichText.h
  TextCache.cpp TextCache.h
  TextLayout.cpp TextLayout.h
  TextRenderer.cpp TextRenderer.h
  TextStyle.h
  Utf8.cpp Utf8.h
)
