// The ways in which scripted play goes wrong. A message says what was expected, then what was found.
#pragma once

#include <stdexcept>

namespace zandrel::play {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What was to be touched is not on offer. That is no fault of the game's unless a script relied on it.
class OutOfReach : public Failure {
public:
    using Failure::Failure;
};

}  // namespace zandrel::play
