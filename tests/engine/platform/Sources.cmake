set(TESSERA_SOURCES FatalErrorHookTests.cpp HttpFormTests.cpp)
if(TESSERA_CURL)
  list(APPEND TESSERA_SOURCES CurlHttpClientTests.cpp)
endif()
