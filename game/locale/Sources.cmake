set(TESSERA_SOURCES
  LocaleService.cpp LocaleService.h
  LocalizedItem.cpp LocalizedItem.h
  TextLocalizer.cpp TextLocalizer.h
)
