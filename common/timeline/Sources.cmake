set(TESSERA_SOURCES
  ITimeline.h
  ITimelineData.h
  ITimelineItem.h
  Timeline.cpp Timeline.h
  TimelineItemCallback.h
  TimelineItemDelay.h
  TimelineState.h
)
