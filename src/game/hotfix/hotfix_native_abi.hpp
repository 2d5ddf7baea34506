// The functions that a hot-update assembly built as a native shared library exports, by these names,
// with C linkage. Names of classes are full names ("HotFix_Project.TitleDlgModule").
#pragma once

#include <cstdint>

extern "C" {
/// "HotFix_Project.GameEngineHotFix"."Initialize".
using HotFixInitializeFunction = void (*)();
/// "HotFix_Project.GameEngineHotFix"."Reset" with a reason.
using HotFixResetFunction = void (*)(std::int32_t reason);
/// A new object of a class by its full name, or null when the library has no such class.
using HotFixCreateFunction = void* (*)(const char* full_name);
/// Destroys an object made by the factory.
using HotFixDestroyFunction = void (*)(void* object);
}

namespace brevink {

inline constexpr const char* kHotFixInitializeSymbol = "HotFix_Project_GameEngineHotFix_Initialize";
inline constexpr const char* kHotFixResetSymbol = "HotFix_Project_GameEngineHotFix_Reset";
inline constexpr const char* kHotFixCreateSymbol = "HotFix_Project_CreateObject";
inline constexpr const char* kHotFixDestroySymbol = "HotFix_Project_DestroyObject";

}  // namespace brevink
