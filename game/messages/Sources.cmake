set(TESSERA_SOURCES
  ApplicationMessages.h BaseMessage.h BoosterMessages.h Messages.h PlayAudioClipMessage.h PlayMessages.h Records.h StoreMessages.h
  TutorialMessages.h UserChoose.h WindowMessages.h
)
