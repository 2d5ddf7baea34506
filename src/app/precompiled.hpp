// The program's precompiled header: the platform's own, and the command line's library, which can only be
// compiled from its headers. Precompiled, its headers are read once, and in the asan build, where the
// header's code goes into an object of its own, its code is built once rather than with every change to
// the options.
#pragma once

#include "platform/precompiled.hpp"

#include <CLI/CLI.hpp>
