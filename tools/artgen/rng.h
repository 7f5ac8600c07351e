// A tiny fixed-seed random generator shared by the picture and sound makers.
//
// The standard library's engines are portable but their distributions are
// not, so the generator and its helpers are written out here: the same seed
// gives the same pictures and sounds on every machine.
#pragma once
#include <cstdint>

namespace art {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}

    std::uint32_t next() {
        // xorshift32; the state never becomes zero because the seed mix is odd.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Whole number from lo to hi inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // Real number in [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    // Real number in [-1, 1).
    double signed_unit() { return unit() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

}  // namespace art
