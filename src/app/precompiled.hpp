// The program's precompiled header: the platform's own, and the command line's library, which can only be
// compiled from its headers; precompiled, its code is built once rather than with every change to the
// options.
#pragma once

#include "platform/precompiled.hpp"

#include <CLI/CLI.hpp>
