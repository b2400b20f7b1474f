set(TESSERA_SOURCES
  ButtonAnimation.cpp ButtonAnimation.h
  ButtonPlayClip.cpp ButtonPlayClip.h
  ButtonScale.cpp ButtonScale.h
  CustomButton.cpp CustomButton.h
  DesignFrame.cpp DesignFrame.h
  GameWindows.cpp GameWindows.h
  GameWindowTemplates.cpp GameWindowTemplates.h
  ISafeArea.h
  IToolsBase.cpp IToolsBase.h
  OGUIRoot.cpp OGUIRoot.h
  OrthoCameraSize.cpp OrthoCameraSize.h
  SafeArea.cpp SafeArea.h
  SafeAreaRegistry.cpp SafeAreaRegistry.h
  Switcher.cpp Switcher.h
  TemplateParts.cpp TemplateParts.h
  TwoStateButton.cpp TwoStateButton.h
  UIButton.cpp UIButton.h
  UIContinueGameController.cpp UIContinueGameController.h
  UIContinueGameView.cpp UIContinueGameView.h
  UIEventTrigger.cpp UIEventTrigger.h
  UIGameController.cpp UIGameController.h
  UIGameView.cpp UIGameView.h
  UIHudView.cpp UIHudView.h
  UIMainMenuController.cpp UIMainMenuController.h
  UIMainMenuView.cpp UIMainMenuView.h
  EscapeEventsManager.cpp EscapeEventsManager.h UILoaderController.cpp UILoaderController.h UILoaderView.cpp UILoaderView.h
  UIRoot.cpp UIRoot.h UISpinner.cpp UISpinner.h WindowModels.h WindowTemplates.cpp WindowTemplates.h WindowTypes.h
)
