set(TESSERA_SOURCES
  ActionData.h ActionType.cpp ActionType.h AudioClipConfig.cpp AudioClipConfig.h ConfigLoad.h FieldData.cpp FieldData.h GamePlayConfig.cpp GamePlayConfig.h IGamePlayConfig.h
  LevelsConfig.cpp LevelsConfig.h OfferConfig.cpp OfferConfig.h ScoreThreshold.h
  LinesConfig.cpp LinesConfig.h TutorialConfig.cpp TutorialConfig.h TutorialFieldConfig.cpp TutorialFieldConfig.h TutorialStepData.h
)
