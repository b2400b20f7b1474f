set(TESSERA_SOURCES IReplayService.h StandInReplayManager.h)
