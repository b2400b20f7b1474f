set(TESSERA_SOURCES
  GameMode.cpp GameMode.h IGameMode.h
  DailyDate.cpp DailyDate.h DailySeed.cpp DailySeed.h
  DeleteData.h DragSession.cpp DragSession.h DragUpdate.h MergeData.h MoveData.h MoveDataBase.h MoveRecord.h MoveResult.h MoveType.h
  MovingData.cpp MovingData.h SpawnData.h UpdateData.h
  GamePlayManager.cpp GamePlayManager.h IGamePlayManager.h
  GamePlayTables.cpp GamePlayTables.h
  PauseReason.h PauseReasons.cpp PauseReasons.h
  PlayAction.h PlayRequest.h PlayRules.cpp PlayRules.h PlaySession.cpp PlaySession.h PlaySessionSetup.h
  RulesVersion.h
  StatisticsCounter.cpp StatisticsCounter.h
)
