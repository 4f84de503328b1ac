/*
 * Turns a row number into its scene document name, so 8 gives "item_8".
 */
#include "screens/shop/ShopCatalog.h"

namespace com::kolta::deepfin {

std::string shopRowName(int rowNumber) {
    return "item_" + std::to_string(rowNumber);
}

}  // namespace com::kolta::deepfin
