set(TESSERA_SOURCES
  ActionFactory.cpp ActionFactory.h ITutorialService.h
  TutorialDraggAndDropAction.cpp TutorialDraggAndDropAction.h TutorialDraggAndDropModel.cpp TutorialDraggAndDropModel.h
  TutorialGuidedMoveAction.cpp TutorialGuidedMoveAction.h TutorialManager.cpp TutorialManager.h
  TutorialMergeAction.cpp TutorialMergeAction.h TutorialMessageAction.cpp TutorialMessageAction.h
  TutorialMessageModel.cpp TutorialMessageModel.h TutorialModeModel.cpp TutorialModeModel.h
  TutorialModelFields.cpp TutorialModelFields.h TutorialStep.cpp TutorialStep.h TutorialTexts.cpp TutorialTexts.h
  TutorialWaitEventAction.cpp TutorialWaitEventAction.h UITutorial.cpp UITutorial.h UITutorialTemplate.cpp UITutorialTemplate.h
  WaitCloseWindowAction.cpp WaitCloseWindowAction.h WaitOpenWindowAction.cpp WaitOpenWindowAction.h
  WriteFinishTutorialAction.cpp WriteFinishTutorialAction.h
)
