set(TESSERA_SOURCES BaseConfig.h BaseConsumableItemConfig.cpp BaseConsumableItemConfig.h ConfigAsset.cpp ConfigAsset.h ConsumableData.cpp
  ConsumableData.h ConsumablePair.h IInventory.h IInventoryReadonly.h Inventory.cpp Inventory.h StarterSetConsumablesConfig.cpp
  StarterSetConsumablesConfig.h StorageType.h)
