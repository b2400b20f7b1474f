set(TESSERA_SOURCES
  UserProfileTests.cpp
)
