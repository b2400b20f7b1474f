set(TESSERA_SOURCES
  ActionRecording.h ActionReplayFile.cpp ActionReplayFile.h
  GameReview.cpp GameReview.h
  HeadlessGame.cpp HeadlessGame.h
  IReplayService.h
  KeptGame.h
  OpenTheatreMessage.h
  RecentGames.cpp RecentGames.h
  RecordedAction.h Recording.h
  ReplayFile.cpp ReplayFile.h
  ReplayManager.cpp ReplayManager.h
  ReplayTheatre.cpp ReplayTheatre.h
  ReplayVerifier.cpp ReplayVerifier.h
  RunCode.cpp RunCode.h
  RunSharing.cpp RunSharing.h
  SessionRecorder.cpp SessionRecorder.h
  TheatreEndedMessage.h
)
