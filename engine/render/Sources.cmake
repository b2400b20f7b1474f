set(TESSERA_SOURCES
  Camera.cpp Camera.h
  ChangedRegion.cpp ChangedRegion.h
  ClipRect.cpp ClipRect.h
  DrawList.cpp DrawList.h
  DrawListDiff.cpp DrawListDiff.h
  IDrawable.h
  IImageDecoder.h
  ITextureSource.cpp ITextureSource.h
  Mesh.h
  MeshRenderer.cpp MeshRenderer.h
  ParticleSystem.cpp ParticleSystem.h
  PixelImage.cpp PixelImage.h
  PixelRect.h
  Renderer.cpp Renderer.h
  RenderWorld.cpp RenderWorld.h
  Sprite.cpp Sprite.h
  SpriteLibrary.cpp SpriteLibrary.h
  SoftwareCompositor.cpp SoftwareCompositor.h
  SpriteRenderer.cpp SpriteRenderer.h
  SvgDocument.cpp SvgDocument.h
)
