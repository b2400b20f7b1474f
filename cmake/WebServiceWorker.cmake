# cmake -DTEMPLATE=web/sw.js -DSITE=build/web -DFILES="a;b" -P WebServiceWorker.cmake
# Writes SITE/sw.js from the template with the list of files to cache and a
# version made of their hashes: any changed byte names a new cache.
set(hashes "")
set(list "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "The page's ${file} is missing in ${SITE}")
  endif()
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${hash}")
  string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 TESSERA_CACHE_VERSION)
string(APPEND list "  './',")
set(TESSERA_CACHED_FILES "${list}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
