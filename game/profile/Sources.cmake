set(TESSERA_SOURCES
  DailyDay.h DailyRecords.cpp DailyRecords.h DailyTryKind.h
  IUserProfile.h MemoryUserProfile.h UserInfo.cpp UserInfo.h UserInventory.h UserProfile.cpp UserProfile.h
  GameKind.h GameRecord.h ModeFigures.cpp ModeFigures.h PlayerStatistics.cpp PlayerStatistics.h
  GameSettings.cpp GameSettings.h IGameSettings.h IReplayManager.h ISaveManager.h ISaveProgress.h ITutorialManager.h
  LocalStorage.cpp LocalStorage.h PreferencesStorage.cpp PreferencesStorage.h SaveManager.cpp SaveManager.h
  SaveProgress.cpp SaveProgress.h StoragesSaver.cpp StoragesSaver.h
)
