set(TESSERA_SOURCES
  AccessibleGrid.h
  FatalErrorHook.cpp FatalErrorHook.h
  HttpForm.cpp HttpForm.h
  IAnnouncer.h
  IClipboard.h
  IHttpClient.h
  IHttpRequest.h
  ISystemLocale.h
  IVibrator.h
  PageAddress.cpp PageAddress.h
  PlatformAnnouncer.cpp PlatformAnnouncer.h
  PlatformVibrator.cpp PlatformVibrator.h
  PreferredLocale.h
  QuitSignals.cpp QuitSignals.h
  Screen.cpp Screen.h
  StackTrace.cpp StackTrace.h
  SystemInfo.h
  SystemLanguage.cpp SystemLanguage.h
)
# libcurl is the desktop's and the phones' HTTP; a build without it (the
# browser's) leaves the client out and gives the game none.
if(TESSERA_CURL)
  list(APPEND TESSERA_SOURCES CurlHttpClient.cpp CurlHttpClient.h)
endif()
