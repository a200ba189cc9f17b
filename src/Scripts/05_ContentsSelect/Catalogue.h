#pragma once

#include "Scripts/Common/Prelude.h"
#include "Scripts/Common/SIcon.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

// Every patient, once. The first nine always open a fresh board.
const std::vector<SIcon>& Catalogue();

// By department, then animal, then coat.
struct MyListSorter {
    bool operator()(const SIcon& a, const SIcon& b) const {
        return std::tie(a.activityKind, a.animalKind, a.color) < std::tie(b.activityKind, b.animalKind, b.color);
    }
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
