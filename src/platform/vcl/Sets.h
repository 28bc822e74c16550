#pragma once
// The platform's set type: a set of the values of one small enumeration
// (at most 64 values), as the platform's Options, Shift and button sets are.
//
//   TGridOptions o = grid->Options();
//   o << goEditing;                      // include
//   if (o.Contains(goRowSelect)) ...
//   MessageDlg(text, mtInformation, {mbYes, mbNo}, 0);

#include <cstdint>
#include <initializer_list>

template <class E> class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> Items) {
        for (E e : Items)
            FBits |= Bit(e);
    }

    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr std::uint64_t Bits() const { return FBits; }

    constexpr Set& operator<<(E e) {
        FBits |= Bit(e);
        return *this;
    }
    constexpr Set& operator>>(E e) {
        FBits &= ~Bit(e);
        return *this;
    }
    constexpr Set operator+(Set o) const { return FromBits(FBits | o.FBits); }
    constexpr Set operator*(Set o) const { return FromBits(FBits & o.FBits); }
    constexpr Set operator-(Set o) const { return FromBits(FBits & ~o.FBits); }
    constexpr Set& operator+=(Set o) { return *this = *this + o; }
    constexpr Set& operator*=(Set o) { return *this = *this * o; }
    constexpr Set& operator-=(Set o) { return *this = *this - o; }
    constexpr bool operator==(const Set&) const = default;

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
    static constexpr Set FromBits(std::uint64_t b) {
        Set s;
        s.FBits = b;
        return s;
    }
    std::uint64_t FBits = 0;
};
