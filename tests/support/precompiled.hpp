// Headers that nearly every test includes, compiled once: those that the sources share, and the test
// framework.
#pragma once

#include <gtest/gtest.h>

#include "platform/precompiled.hpp"
