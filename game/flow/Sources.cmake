set(TESSERA_SOURCES App.cpp App.h Bootstrapper.cpp Bootstrapper.h)
