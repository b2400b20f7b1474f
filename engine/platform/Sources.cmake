set(TESSERA_SOURCES
  ISystemLocale.h
  PreferredLocale.h
  QuitSignals.cpp QuitSignals.h
  Screen.cpp Screen.h
  SystemLanguage.cpp SystemLanguage.h
)
