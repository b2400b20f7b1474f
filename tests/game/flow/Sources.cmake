set(TESSERA_SOURCES
  AppTests.cpp BaseGameFSMObjectTests.cpp BotSupport.h GameEndlessFsmObjectTests.cpp GameRootIntegrationTests.cpp GameStageFsmObjectTests.cpp PlaySessionSupport.h
  PlayWorld.h)
