set(TESSERA_SOURCES
  ConfigAssetTests.cpp InventoryTests.cpp
)
