set(TESSERA_SOURCES HttpFormTests.cpp)
if(TESSERA_CURL)
  list(APPEND TESSERA_SOURCES CurlHttpClientTests.cpp)
endif()
