set(TESSERA_SOURCES
  Command.cpp Command.h
  CommandCallMethod.cpp CommandCallMethod.h
  CoroutineSupport.h
  ICommand.h
  IProcessingCommands.h
  IRoutineRunner.h
  ProcessingBatchCommands.cpp ProcessingBatchCommands.h
  ProcessingCommands.cpp ProcessingCommands.h
  ProcessingSequenceCommands.cpp ProcessingSequenceCommands.h
  Routine.h
  RoutineRunner.cpp RoutineRunner.h
)
