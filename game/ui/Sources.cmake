set(TESSERA_SOURCES
  ButtonAnimation.cpp ButtonAnimation.h
  ButtonPlayClip.cpp ButtonPlayClip.h
  ButtonScale.cpp ButtonScale.h
  CustomButton.cpp CustomButton.h
  ISafeArea.h
  OGUIRoot.cpp OGUIRoot.h
  OrthoCameraSize.cpp OrthoCameraSize.h
  SafeArea.cpp SafeArea.h
  SafeAreaRegistry.cpp SafeAreaRegistry.h
  Switcher.cpp Switcher.h
  TwoStateButton.cpp TwoStateButton.h
  UIButton.cpp UIButton.h
  UIEventTrigger.cpp UIEventTrigger.h
  EscapeEventsManager.cpp EscapeEventsManager.h UILoaderController.cpp UILoaderController.h UILoaderView.cpp UILoaderView.h
  UIRoot.cpp UIRoot.h UISpinner.cpp UISpinner.h WindowModels.h WindowTemplates.cpp WindowTemplates.h WindowTypes.h
)
