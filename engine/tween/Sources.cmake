set(TESSERA_SOURCES
  Ease.cpp Ease.h
  PropertyTween.cpp PropertyTween.h
  Sequence.cpp Sequence.h
  Tween.cpp Tween.h
  TweenHandle.cpp TweenHandle.h
  TweenManager.cpp TweenManager.h
  TweenRunner.cpp TweenRunner.h
)
