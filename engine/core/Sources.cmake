set(TESSERA_SOURCES
  Affine2.h
  Application.cpp Application.h
  Color.h
  CompositeSubscription.h
  DecimalText.cpp DecimalText.h
  Event.h
  IClock.h
  IMessage.h
  IMessagePublisher.h
  IMessageReceiver.h
  IRandom.h
  Log.cpp Log.h
  LogCapture.cpp LogCapture.h
  LogLevel.cpp LogLevel.h
  ManualClock.h
  MessageBus.cpp MessageBus.h
  RandomGenerator.cpp RandomGenerator.h
  Rect.h
  SteadyClock.h
  Subscription.h
  Time.h
  Vector2.h
  Vector3.h
  WallClock.cpp WallClock.h
)
