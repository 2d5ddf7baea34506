// Loads an enumeration field of a widget from its number. Until enumerations can be named in
// scenes, the toolkit's enumerations are given by number.
#pragma once

#include <limits>
#include <type_traits>

#include "platform/engine/type.hpp"

#define BREVINK_NUMBERED_ENUM_FIELD(E)                                                                       \
  template <>                                                                                                \
  struct brevink::FieldCodec<E> {                                                                            \
    static void Load(E& field, const boost::json::value& value, brevink::LoadContext& context) {             \
      using Underlying = std::underlying_type_t<E>;                                                          \
      field = static_cast<E>(static_cast<Underlying>(brevink::detail::JsonInteger(                           \
          value, context, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max()))); \
    }                                                                                                        \
  };
