set(TESSERA_SOURCES StandInReplayManager.h)
