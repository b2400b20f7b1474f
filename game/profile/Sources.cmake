set(TESSERA_SOURCES
  IUserProfile.h UserInfo.cpp UserInfo.h UserInventory.h UserProfile.cpp UserProfile.h
)
