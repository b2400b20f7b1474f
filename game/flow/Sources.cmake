set(TESSERA_SOURCES
  App.cpp App.h BaseFiniteStateMachineObject.cpp BaseFiniteStateMachineObject.h BaseGameFSMObject.cpp BaseGameFSMObject.h Bootstrapper.cpp Bootstrapper.h
  CommandLineStart.cpp CommandLineStart.h GameDailyFsmObject.cpp GameDailyFsmObject.h GameEndlessFsmObject.cpp GameEndlessFsmObject.h GameFSM.cpp GameFSM.h GameFSMFactory.cpp GameFSMFactory.h
  GameRoot.cpp GameRoot.h GameStageFsmObject.cpp GameStageFsmObject.h IFSM.h LoadingFSMObject.cpp LoadingFSMObject.h MainMenuFSMObject.cpp
  MainMenuFSMObject.h MainMenuModel.h PlaySessionServices.h StartGameModel.h TheatreFSMObject.cpp TheatreFSMObject.h TheatreModel.h WindowCommands.cpp WindowCommands.h
  GameServices.cpp GameServices.h DragRecords.cpp DragRecords.h)
