/*
 * Holds the product list and filters out the obsolete ones on request.
 */
#pragma once

#include <utility>
#include <vector>

#include "store/catalogue/ProductDefinition.h"

namespace StoreItemsIntegration {

// The paid products of the catalogue in table order.
class ProductsConfiguration {
public:
    explicit ProductsConfiguration(std::vector<ProductDefinition> products)
        : m_Products(std::move(products)) {}

    // Builds a fresh list of copies on each call, so the caller may keep or change it.
    std::vector<ProductDefinition> GetActiveProducts() const {
        std::vector<ProductDefinition> active;
        for (const ProductDefinition& product : m_Products) {
            if (!product.IsObsolete) {
                active.push_back(product);
            }
        }
        return active;
    }
    // The reference is valid only as long as this object lives.
    const std::vector<ProductDefinition>& GetActiveAndObsoleteProducts() const { return m_Products; }

private:
    std::vector<ProductDefinition> m_Products;
};

}  // namespace StoreItemsIntegration
