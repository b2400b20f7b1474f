set(TESSERA_SOURCES
  UserProfileTests.cpp
  GameSettingsTests.cpp
  LocalStorageTests.cpp
  PreferencesStorageTests.cpp
  SaveCrashTests.cpp
  SavingTests.cpp
)
