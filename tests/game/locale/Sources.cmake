set(TESSERA_SOURCES
  LocaleServiceTests.cpp
  LocalizedItemTests.cpp
  TextTablesTests.cpp
)
