set(TESSERA_SOURCES
  AudioClipConfig.cpp AudioClipConfig.h ConfigLoad.h FieldData.cpp FieldData.h GamePlayConfig.cpp GamePlayConfig.h IGamePlayConfig.h
  LevelsConfig.cpp LevelsConfig.h OfferConfig.cpp OfferConfig.h ScoreThreshold.h
  LinesConfig.cpp LinesConfig.h TutorialFieldConfig.cpp TutorialFieldConfig.h
)
