#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

// The hotel takes all seven kinds of guest.
inline constexpr size_t kGuestKinds = 7;

// The guest kind's place in a table with an entry for each kind; a kind past the table's end is a fault.
inline size_t KindIndex(EAnimalKind kind, size_t count = kGuestKinds) {
    const auto index = static_cast<size_t>(kind);
    if (index >= count) throw std::out_of_range(fmt::format("eAnimalKind: {}", index));
    return index;
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
