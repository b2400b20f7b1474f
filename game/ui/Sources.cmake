set(TESSERA_SOURCES
  ButtonAnimation.cpp ButtonAnimation.h
  ButtonPlayClip.cpp ButtonPlayClip.h
  ButtonScale.cpp ButtonScale.h
  CustomButton.cpp CustomButton.h
  DailyResultUIModel.h DailyWindowTemplates.cpp DailyWindowTemplates.h
  DesignFrame.cpp DesignFrame.h
  GameWindows.cpp GameWindows.h
  GameWindowTemplates.cpp GameWindowTemplates.h
  ISafeArea.h
  IToolsBase.cpp IToolsBase.h
  KeyButton.cpp KeyButton.h
  KeyHint.cpp KeyHint.h
  MessagePanel.cpp MessagePanel.h
  OGUIRoot.cpp OGUIRoot.h
  OrthoCameraSize.cpp OrthoCameraSize.h
  PanelWindowTemplates.cpp PanelWindowTemplates.h
  PopIn.cpp PopIn.h
  PopUpLayout.cpp PopUpLayout.h
  RatePanel.cpp RatePanel.h
  RecordView.cpp RecordView.h
  SafeArea.cpp SafeArea.h
  StatisticsWindowTemplates.cpp StatisticsWindowTemplates.h
  SafeAreaRegistry.cpp SafeAreaRegistry.h
  ScrubBar.cpp ScrubBar.h
  Switcher.cpp Switcher.h
  TemplateParts.cpp TemplateParts.h
  TheatreTemplate.cpp TheatreTemplate.h
  TwoStateButton.cpp TwoStateButton.h
  UIAdsPanelController.cpp UIAdsPanelController.h
  UIAdsPanelView.cpp UIAdsPanelView.h
  UIButton.cpp UIButton.h
  UIContinueGameController.cpp UIContinueGameController.h
  UIContinueGameView.cpp UIContinueGameView.h
  UIDailyCalendarController.cpp UIDailyCalendarController.h UIDailyCalendarView.cpp UIDailyCalendarView.h
  UIDailyResultController.cpp UIDailyResultController.h UIDailyResultView.cpp UIDailyResultView.h
  UIEventTrigger.cpp UIEventTrigger.h
  UIGameController.cpp UIGameController.h
  UIGameOverController.cpp UIGameOverController.h
  UIGameOverView.cpp UIGameOverView.h
  UIGameView.cpp UIGameView.h
  UIGetPanelController.cpp UIGetPanelController.h
  UIHudView.cpp UIHudView.h
  UILanguageController.cpp UILanguageController.h
  UILanguageView.cpp UILanguageView.h
  UIMainMenuController.cpp UIMainMenuController.h
  UIMainMenuView.cpp UIMainMenuView.h
  UIMessage.cpp UIMessage.h
  UIMessageController.cpp UIMessageController.h
  UIOfferController.cpp UIOfferController.h
  UIOfferView.cpp UIOfferView.h
  UIPausePanelController.cpp UIPausePanelController.h
  UIPausePanelView.cpp UIPausePanelView.h
  UIPolicy.cpp UIPolicy.h
  UIPolicyController.cpp UIPolicyController.h
  UIRateUsController.cpp UIRateUsController.h
  UITheatreController.cpp UITheatreController.h
  UITheatreModel.h
  UITheatreView.cpp UITheatreView.h
  UIReplayController.cpp UIReplayController.h
  UIReplayView.cpp UIReplayView.h
  UISettingsController.cpp UISettingsController.h
  UISettingsView.cpp UISettingsView.h
  UIStatisticsController.cpp UIStatisticsController.h
  UIStatisticsView.cpp UIStatisticsView.h
  UITournamentController.cpp UITournamentController.h
  UITournamentView.cpp UITournamentView.h
  UIWinPanel.cpp UIWinPanel.h
  UIWinPanelController.cpp UIWinPanelController.h
  EscapeEventsManager.cpp EscapeEventsManager.h UILoaderController.cpp UILoaderController.h UILoaderView.cpp UILoaderView.h
  UIRoot.cpp UIRoot.h UISpinner.cpp UISpinner.h WindowButtonsMirror.cpp WindowButtonsMirror.h WindowFocus.cpp WindowFocus.h WindowModels.h WindowSkin.cpp WindowSkin.h WindowTemplates.cpp WindowTemplates.h
  WindowTypes.h
)
