set(TESSERA_SOURCES
  BoxCollider.cpp BoxCollider.h
  EventSystem.cpp EventSystem.h
  Input.cpp Input.h
  PointerEvents.h
)
