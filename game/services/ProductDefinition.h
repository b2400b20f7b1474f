#pragma once

#include <map>
#include <string>

namespace Tessera {

enum class ProductType { Consumable, NonConsumable, Subscription };

inline const char* ProductTypeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    return "Consumable";
}

// A product the game declares to the store: its own id, its type, and its id in each named store.
struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::NonConsumable;
    std::map<std::string, std::string> StoreIds;
};

}  // namespace Tessera
