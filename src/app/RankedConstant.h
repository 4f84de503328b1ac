#pragma once

namespace com::kolta {

struct DesignConstants;

// One of the named design constants (a screen size or an aspect ratio) together with its rank, the
// position that decides the order in which tables keyed by the constants are visited. Only
// DesignConstants can make one and none can be copied, so every RankedConstant is one of the named
// objects and its address is its identity.
template <typename T>
class RankedConstant {
public:
    RankedConstant(const RankedConstant&) = delete;
    RankedConstant& operator=(const RankedConstant&) = delete;

    constexpr int rank() const { return rank_; }
    constexpr const T& value() const { return value_; }

private:
    friend struct DesignConstants;
    constexpr RankedConstant(int rank, T value) : rank_(rank), value_(value) {}

    int rank_;
    T value_;
};

// A non-owning handle on a named constant, usable as a map key: maps keyed by ConstantRef hold only
// named constants (there is no other way to make one) and are visited in ascending rank. Two handles are
// the same key exactly when they name the same constant.
template <typename T>
class ConstantRef {
public:
    constexpr ConstantRef(const RankedConstant<T>& constant) : constant_(&constant) {}

    constexpr const RankedConstant<T>& constant() const { return *constant_; }
    constexpr const T& value() const { return constant_->value(); }
    constexpr int rank() const { return constant_->rank(); }

    friend constexpr bool operator<(ConstantRef a, ConstantRef b) { return a.rank() < b.rank(); }
    friend constexpr bool operator==(ConstantRef a, ConstantRef b) { return a.constant_ == b.constant_; }

private:
    const RankedConstant<T>* constant_;
};

}  // namespace com::kolta
