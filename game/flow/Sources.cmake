set(TESSERA_SOURCES Bootstrapper.cpp Bootstrapper.h)
