set(TESSERA_SOURCES
  AppTests.cpp BaseGameFSMObjectTests.cpp BotSupport.h BoostersAndContinueTests.cpp GameEndlessFsmObjectTests.cpp GameFSMTests.cpp GameRootIntegrationTests.cpp GameRootTests.cpp
  DamagedDataFilesTests.cpp DragRecordsTests.cpp GameStageFsmObjectTests.cpp MainMenuFSMObjectTests.cpp PlayRecordingTests.cpp PlaySessionSupport.h PlayWorld.h SessionClock.h TheatreFSMObjectTests.cpp WindowCommandsTests.cpp
  GameDailyFsmObjectTests.cpp SwitchableReplay.h)
