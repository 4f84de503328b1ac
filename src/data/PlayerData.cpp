/*
 * Applies changes to the player's coins, bomb stocks and game tally on the GameData it was handed.
 * Reading and changing a stock go through one lookup, where an unknown kind gives null. The
 * operations check first, then change the values, then save, so a refusal leaves memory and store
 * as they were.
 */
#include "data/PlayerData.h"

#include <cstddef>

namespace com::kolta::deepfin {

namespace {

// The stored member of a kind's stock; null for a value that is not a bomb kind.
int GameData::*stockMember(BombKind kind) {
    switch (kind) {
        case BombKind::Slow:
            return &GameData::slowCount;
        case BombKind::Ice:
            return &GameData::iceCount;
        case BombKind::Toxic:
            return &GameData::toxicCount;
        case BombKind::Electric:
            return &GameData::electricCount;
    }
    return nullptr;
}

}  // namespace

int* PlayerData::stock(BombKind kind) {
    int GameData::*member = stockMember(kind);
    return member ? &(values_.*member) : nullptr;
}

int PlayerData::bombs(BombKind kind) const {
    int GameData::*member = stockMember(kind);
    return member ? values_.*member : 0;
}

StoredProgress PlayerData::storedProgress() const {
    return {values_.totalCoin,
            values_.bestScore,
            {values_.slowCount, values_.iceCount, values_.toxicCount, values_.electricCount}};
}

void PlayerData::replaceStoredProgress(const StoredProgress& progress) {
    // Adding 0 leaves a value within the range alone and serves as the clamp: -5 becomes 0.
    values_.totalCoin = addToStoredCount(progress.coins, 0);
    values_.bestScore = addToStoredCount(progress.bestScore, 0);
    // The order of StoredProgress::bombs, since the loop pairs the two by index; another order
    // would swap stocks between kinds.
    int* const stocks[] = {&values_.slowCount, &values_.iceCount, &values_.toxicCount,
                           &values_.electricCount};
    for (size_t i = 0; i < progress.bombs.size(); ++i)
        *stocks[i] = addToStoredCount(progress.bombs[i], 0);
    save();
}

bool PlayerData::hasAnyBomb() const {
    for (BombKind kind : {BombKind::Slow, BombKind::Ice, BombKind::Toxic, BombKind::Electric})
        if (bombs(kind) > 0)
            return true;
    return false;
}

void PlayerData::addCoins(int amount) {
    if (amount <= 0)
        return;
    values_.totalCoin = addToStoredCount(values_.totalCoin, amount);
    save();
}

void PlayerData::earnCoins(int amount) {
    if (amount <= 0)
        return;
    // The tally counts the amount even when the balance is at its cap and addCoins() can add
    // nothing more.
    values_.coinsEarned = addToStoredCount(values_.coinsEarned, amount);
    addCoins(amount);
}

bool PlayerData::spend(int amount) {
    if (amount < 0 || values_.totalCoin < amount)
        return false;
    values_.totalCoin -= amount;
    save();
    return true;
}

bool PlayerData::buyBombs(BombKind kind, int quantity, int cost) {
    int* count = stock(kind);
    if (!count || quantity <= 0 || cost < 0 || values_.totalCoin < cost)
        return false;
    *count = addToStoredCount(*count, quantity);
    // Cannot be refused, because the cost was checked above. Its save() writes the new stock and
    // the reduced balance together.
    return spend(cost);
}

bool PlayerData::takeBomb(BombKind kind) {
    int* count = stock(kind);
    if (!count || *count < 1)
        return false;
    *count -= 1;
    values_.bombsUsed += 1;
    // The index is the kind's distance from Slow, so the kinds must keep consecutive values in the
    // tally's order.
    values_.bombsUsedByKind[static_cast<std::size_t>(kind) - static_cast<std::size_t>(BombKind::Slow)] += 1;
    save();
    return true;
}

void PlayerData::addBomb(BombKind kind) {
    if (int* count = stock(kind)) {
        *count = addToStoredCount(*count, 1);
        save();
    }
}

bool PlayerData::payForContinue(int price) {
    if (price < 0 || values_.totalCoin < price)
        return false;
    values_.totalCoin -= price;
    values_.continued = true;
    values_.continues += 1;
    save();
    return true;
}

}  // namespace com::kolta::deepfin
