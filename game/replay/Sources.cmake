set(TESSERA_SOURCES
  ActionRecording.h ActionReplayFile.cpp ActionReplayFile.h
  HeadlessGame.cpp HeadlessGame.h
  IReplayService.h
  OpenTheatreMessage.h
  RecentGames.cpp RecentGames.h
  RecordedAction.h Recording.h
  ReplayFile.cpp ReplayFile.h
  ReplayManager.cpp ReplayManager.h
  ReplayTheatre.cpp ReplayTheatre.h
  ReplayVerifier.cpp ReplayVerifier.h
  SessionRecorder.cpp SessionRecorder.h
  TheatreEndedMessage.h
)
